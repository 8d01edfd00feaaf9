# "Ow-w."
voices 0 1 highpass 150 <<END
throat 1.17
0.00  330  ah  0.60  0.35
0.06  385  ah  1.00  0.15
0.22  310  aw  0.80  0.18
0.42  240  oh  0.50  0.25
0.62  195  oo  0.00  0.55
END
mix 0.7 reverb 15 60 35
