aww 0 4
mix 1.8 reverb 30 60 50
