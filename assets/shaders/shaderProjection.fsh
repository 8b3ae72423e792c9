// Projection look: the picture darkened to a translucent silhouette.
precision mediump float;

varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;

uniform sampler2D u_texture;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(texel.rgb * 0.3, texel.a * 0.8);
}
