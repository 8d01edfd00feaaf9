# "Oof-uhh", with the wind knocked out of him.
voices 0 1 highpass 90 <<END
0.00  175  uh  0.70  0.35
0.04  165  uh  1.00  0.20
0.14  120  oo  0.50  0.30
0.20  105  oo  0.08  0.80
0.28  128  uh  0.60  0.30
0.52   98  uh  0.45  0.35
0.72   72  oh  0.00  0.60
END
mix 0.8 reverb 15 60 35
