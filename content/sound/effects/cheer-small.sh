# A few friends.
yeah 0 4
woo -6 1 pad 0.12
claps 2 1250 0.1 0.31 0.51 0.73 0.96
claps 0 1900 0.19 0.37 0.56 0.76 0.93 1.12
mix 1.3 reverb 30 60 50
