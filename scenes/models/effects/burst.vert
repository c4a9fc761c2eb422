VARYING vec2 corner;
VARYING vec4 shade;

const float TrailLength = 0.13;

void MAIN()
{
    vec3 chance = COLOR.rgb;
    float behind = COLOR.a;
    float age = mix(progress * (1.0 + 0.25 * chance.y), fract(progress + chance.y), steady);
    float life = clamp(age, 0.0, 1.0);
    float t = life * (1.0 - behind * mix(0.75, TrailLength, life));

    float flown = mix(1.0 - pow(1.0 - t, 4.0), t, steady);
    vec3 place = (VERTEX * reach + vec3(0.0, rise, 0.0)) * flown * (1.0 - scatter * chance.x);
    place.y -= fall * t * t;

    float spin = chance.z * 40.0 + t * (chance.x - 0.5) * 24.0;
    vec2 square = UV0;
    vec3 party = 0.62 + 0.42 * cos(6.2832 * (chance.z * 7.0 + vec3(0.0, 0.33, 0.67)));
    vec3 color = chance.z < motley ? party : pow(tint.rgb, vec3(1.0 / 2.2));
    if (look == 1.0) {
        // Paper flutters, and shows its shaded side as it turns over.
        float turn = cos(spin * 1.7);
        square.y *= 0.15 + 0.5 * abs(turn);
        color *= 0.9 + 0.12 * turn;
        place.xz += t * size * 2.5 * vec2(sin(spin * 0.6), cos(spin * 0.5));
    }
    square = mat2(cos(spin), sin(spin), -sin(spin), cos(spin)) * square;

    float grown = smoothstep(0.0, 0.06, life) * smoothstep(1.0, 0.65, life) * (1.0 - 0.7 * behind) * (0.75 + 0.5 * chance.x);
    vec4 seen = VIEW_MATRIX * MODEL_MATRIX * vec4(place, 1.0);
    seen.xy += square * size * grown * length(MODEL_MATRIX[0].xyz);

    corner = UV0;
    shade = vec4(color, 1.0 - behind);
    POSITION = PROJECTION_MATRIX * seen;
}
