# The neighbourhood has come to look.
yeah 0 11
woo -5 3 pad 0.15
claps 0 1400 0.12 0.33 0.52 0.74 0.97 1.2
applause -6 1.45
mix 1.55 reverb 40 60 65
