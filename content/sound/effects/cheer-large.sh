# Full stands.
yeah 0 22 speed 0.95
woo -6 7 pad 0.25
roar -9 1.7 750
applause -4 1.9
whistle -17 0.3 2500
mix 2 reverb 55 60 85
