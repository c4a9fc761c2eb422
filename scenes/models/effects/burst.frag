VARYING vec2 corner;
VARYING vec4 shade;

void MAIN()
{
    if (look == 1.0) {
        FRAGCOLOR = vec4(shade.rgb, 1.0);
        return;
    }
    float away = look == 2.0 ? pow(abs(corner.x), 0.6) + pow(abs(corner.y), 0.6) : length(corner);
    // A white heart in a coloured rim shows against the bright city and the sky alike.
    float heart = smoothstep(0.7, 0.25, away) * shade.a * shade.a;
    FRAGCOLOR = vec4(mix(shade.rgb, vec3(1.0, 0.99, 0.9), heart), 1.0) * smoothstep(1.0, 0.8, away);
}
