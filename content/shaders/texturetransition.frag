// The texel, wiped in through a grey mask: its dark parts appear first.
precision highp float;

uniform highp sampler2D u_texture0;
uniform highp sampler2D u_texture1;
// Nothing shows at 0, and everything at 1.
uniform float u_opacity;

varying vec4 v_color;
varying vec2 v_texCoord;

// The width of the wipe's soft edge, in levels of the mask.
const float kEdge = 0.04;

void main() {
    vec4 texel = texture2D(u_texture0, v_texCoord);
    float mask = texture2D(u_texture1, v_texCoord).r;
    float shown = clamp((u_opacity * (1.0 + kEdge) - mask) / kEdge, 0.0, 1.0);
    gl_FragColor = vec4(texel.rgb, texel.a * v_color.a * shown);
}
