VARYING vec2 corner;
VARYING vec3 shade;

void MAIN()
{
    if (look == 1.0) {
        FRAGCOLOR = vec4(shade, 1.0);
        return;
    }
    // 0 at the heart of a star or in the head of a streak, and 1 at its edge.
    float away = look == 2.0 ? pow(abs(corner.x), 0.6) + pow(abs(corner.y), 0.6)
                             : length(vec2((corner.x - 0.7) / (corner.x > 0.7 ? 0.3 : 1.7), corner.y / (0.62 + 0.38 * corner.x)));
    // A white heart in a coloured rim shows against the bright city and the sky alike.
    float heart = smoothstep(0.6, 0.15, away);
    FRAGCOLOR = vec4(mix(shade, vec3(1.0, 0.99, 0.9), heart), 1.0) * smoothstep(1.0, 0.8, away);
}
