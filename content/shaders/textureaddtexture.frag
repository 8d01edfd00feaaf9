// The texel, brightened by the second texture where that one is opaque.
precision highp float;

uniform highp sampler2D u_texture0;
uniform highp sampler2D u_texture1;

varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    vec4 texel = texture2D(u_texture0, v_texCoord);
    vec4 second = texture2D(u_texture1, v_texCoord);
    gl_FragColor = vec4(texel.rgb + second.rgb * second.a, texel.a * v_color.a);
}
