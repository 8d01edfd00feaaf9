aww 0 24 speed 0.96
roar -12 1.8 520
mix 2.3 reverb 55 60 85
