// The texel, brightened by the vertex colour.
precision highp float;

uniform highp sampler2D u_texture0;

varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    vec4 texel = texture2D(u_texture0, v_texCoord);
    gl_FragColor = vec4(texel.rgb + v_color.rgb, texel.a * v_color.a);
}
