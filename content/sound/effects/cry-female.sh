# "Yaah!"
voices 0 1 highpass 200 <<END
throat 1.17
0.00  360  ee  0.35  0.15
0.06  500  eh  0.85  0.10
0.15  590  ah  1.00  0.12
0.30  545  ah  0.90  0.18
0.42  430  ah  0.50  0.25
0.52  320  uh  0.00  0.45
END
mix 0.64 reverb 25 60 45
