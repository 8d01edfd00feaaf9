# The board lands on a helmet: a hollow bonk.
deck -3 0
ring 0 0 0.5 560/300
ring -7 0 0.3 1390/900
ring -5 0 0.25 170
mix 0.32 "${saturate[@]}" reverb 20 60 30
