# Has `people` people call out a phrase, and writes the sound in SoX's text format. The first one
# keeps to the phrase; the others, men and women, stray from it in pitch, pace and place.
#
# A phrase is a list of moments between which the voice glides, one a line:
#
#   SECONDS  HERTZ  VOWEL  LOUDNESS  BREATH
#
# with loudness and breath from 0 to 1. A line "throat 1.17" raises the formants to a woman's.

BEGIN {
    RATE = 16000
    BLOCK = 32
    PI = atan2(0, -1)
    # A man's first three formants, when he raises his voice.
    FORMANTS["ee"] = "320 2200 2950"
    FORMANTS["eh"] = "600 1800 2550"
    FORMANTS["ah"] = "780 1250 2600"
    FORMANTS["uh"] = "620 1180 2450"
    FORMANTS["aw"] = "620 920 2550"
    FORMANTS["oh"] = "480 840 2450"
    FORMANTS["oo"] = "350 760 2350"
    throat = 1
    state = 1 + seed * 7919
}

/^ *(#|$)/ { next }
$1 == "throat" { throat = $2; next }
NF != 5 || !($3 in FORMANTS) {
    print "not a moment of a phrase: " $0 >"/dev/stderr"
    failed = 1
    exit
}
{
    moments++
    time[moments] = $1; hertz[moments] = $2; loudness[moments] = $4; breath[moments] = $5
    split(FORMANTS[$3], formant)
    first[moments] = formant[1]; second[moments] = formant[2]; third[moments] = formant[3]
}

END {
    if (failed || moments < 2) exit 1
    call(0, 1, 1, throat, 1, 0.5, 0.02)
    for (person = 2; person <= people; person++) {
        woman = person % 2 == 0
        call(between(0, 0.55) ^ 2 * time[moments], between(0.7, 1.2),
             between(0.75, 1.25) * (woman ? 1.6 : 1), between(0.94, 1.06) * (woman ? 1.17 : 1),
             between(0.4, 1), between(0.1, 0.9), 0.09)
    }
    printf "; Sample Rate %d\n; Channels 2\n", RATE
    for (i = 0; i < total; i++) peak = max(peak, max(left[i] ^ 2, right[i] ^ 2))
    scale = 0.5 / sqrt(peak)
    for (i = 0; i < total; i++) printf "0 %.6f %.6f\n", left[i] * scale, right[i] * scale
}

function max(a, b) { return a > b ? a : b }

# Park and Miller's generator, since every awk has a rand() of its own.
function between(low, high) {
    state = state * 16807 % 2147483647
    return low + (high - low) * state / 2147483647
}

function glide(values) { return values[moment] + (values[moment + 1] - values[moment]) * blend }

# Sets a two-pole resonator, whose gain at 0 Hz is 1.
function tune(k, frequency, width,    radius) {
    radius = exp(-PI * width / RATE)
    B[k] = 2 * radius * cos(2 * PI * frequency / RATE)
    C[k] = -radius * radius
    A[k] = 1 - B[k] - C[k]
}

# One person: pulses of the vocal folds, and breath, through four resonances of the throat.
function call(start, pace, pitch, size, gain, pan, waver,
              n, at, t, step, level, air, drift, slope, phase, jitter, shimmer, open, flow, last,
              x, a1, a2, b1, b2, c1, c2, d1, d2) {
    at = int(start * RATE)
    moment = jitter = shimmer = 1
    tune(4, 3500 * size, 300)
    for (n = 0; (t = n / RATE / pace) < time[moments]; n++) {
        if (n % BLOCK == 0) {
            while (t >= time[moment + 1]) moment++
            blend = (t - time[moment]) / (time[moment + 1] - time[moment])
            slope = 0.96 * slope + between(-0.02, 0.02)
            drift = 0.99 * drift + slope * waver * 0.4
            step = glide(hertz) * pitch * (1 + drift) / RATE
            level = glide(loudness) * gain
            air = glide(breath)
            tune(1, glide(first) * size, 110 + 120 * air)
            tune(2, glide(second) * size, 130 + 120 * air)
            tune(3, glide(third) * size, 220)
        }
        phase += step * jitter
        if (phase >= 1) {
            phase--
            jitter = 1 + between(-0.05, 0.05) * air
            shimmer = 1 + between(-0.4, 0.4) * air
        }
        # The folds open slowly and snap shut; the lips radiate the change in the flow.
        open = phase / 0.6
        flow = open < 1 ? open * open * (1 - open) * shimmer : 0
        x = level * ((flow - last) / step * (1 - air) + between(-1, 1) * air * (0.3 + 4 * flow))
        last = flow
        x = A[1] * x + B[1] * a1 + C[1] * a2; a2 = a1; a1 = x
        x = A[2] * x + B[2] * b1 + C[2] * b2; b2 = b1; b1 = x
        x = A[3] * x + B[3] * c1 + C[3] * c2; c2 = c1; c1 = x
        x = A[4] * x + B[4] * d1 + C[4] * d2; d2 = d1; d1 = x
        left[at + n] += x * (1 - pan)
        right[at + n] += x * pan
    }
    total = max(total, at + n)
}
