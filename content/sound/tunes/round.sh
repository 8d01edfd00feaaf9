# Two rhythm guitars stand left and right, which leaves the middle to the lead and to the effects.
part -4 lead gain -n -9 overdrive 14 10 gain -15 "${cabinet[@]}" equalizer 400 0.8q 5 \
    "${sustain[@]}" channels 2 reverb 62 35 65 100 12
part -6 anthem "${cabinet[@]}" echo 1 0.7 268 0.2 channels 2 reverb 50
part -12 organ remix - highpass 250 remix 1v0.7 1 reverb 45
part -4 rhythm "${cabinet[@]}" remix 1 1v0.15
part -4 rhythm:29 "${cabinet[@]}" pad 0.011 remix 1v0.15 1
part -6 bass remix - highpass 45 equalizer 900 1q 5
part 3 drums bass -3 90 equalizer 3500 1q 3 reverb 25 60 40
part -10 cymbals highpass 400
mix_loop 44 168 compand 0.002,0.1 6:-60,-60,-20,-20,0,-11 0 -20 0.004
