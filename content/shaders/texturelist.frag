// The texel, fading out above the top line of a scrolling list and below its bottom line.
precision highp float;

uniform highp sampler2D u_texture0;
// The two lines in view space, where y points down. Their directions point to the right.
uniform vec3 u_pos0;
uniform vec3 u_dir0;
uniform vec3 u_pos1;
uniform vec3 u_dir1;

varying vec4 v_color;
varying vec2 v_texCoord;
varying vec2 v_viewPosition;
varying float v_viewScale;

// In world units. Short, because a list's heading stands close above the top line.
const float kFadeLength = 6.0;

float DistanceBelow(vec3 point, vec3 direction) {
    return dot(v_viewPosition - point.xy, vec2(-direction.y, direction.x));
}

void main() {
    float outside = max(-DistanceBelow(u_pos0, u_dir0), DistanceBelow(u_pos1, u_dir1));
    float shown = clamp(1.0 - outside / (v_viewScale * kFadeLength), 0.0, 1.0);
    vec4 texel = texture2D(u_texture0, v_texCoord);
    gl_FragColor = vec4(texel.rgb, texel.a * v_color.a * shown);
}
