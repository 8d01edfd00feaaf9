aww 0 11
mix 2 reverb 40 60 65
