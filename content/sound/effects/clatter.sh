# The board bounces from nose to tail, ever faster, and its trucks rattle.
deck 0 0
deck -4 0.095
deck -7 0.165
deck -11 0.215
deck -16 0.25
ring -14 0.01 0.25 3150
ring -18 0.1 0.2 4370
mix 0.38 "${saturate[@]}"
