VARYING vec2 corner;
VARYING vec3 shade;

// Where the particle is at `t` of its life, as the camera sees it.
vec4 seenAt(float t, vec3 direction, vec4 chance, mat4 modelView)
{
    float flown = mix(1.0 - pow(1.0 - t, 4.0), t, steady);
    vec3 place = (direction * reach + vec3(0.0, rise, 0.0)) * flown * (1.0 - scatter * chance.x);
    return modelView * vec4(place - vec3(0.0, fall * t * t, 0.0), 1.0);
}

void MAIN()
{
    vec4 chance = COLOR;
    float life = clamp(mix(progress * (1.0 + 0.25 * chance.y), fract(progress + chance.y), steady), 0.0, 1.0);
    float radius = size * length(MODEL_MATRIX[0].xyz) * (0.75 + 0.5 * chance.w)
                 * smoothstep(0.0, 0.06, life) * smoothstep(1.0, 0.65, life);
    vec3 party = 0.62 + 0.42 * cos(6.2832 * (chance.w * 7.0 + vec3(0.0, 0.33, 0.67)));
    shade = chance.z < motley ? party : pow(tint.rgb, vec3(1.0 / 2.2));

    vec4 seen = seenAt(life, VERTEX, chance, VIEW_MATRIX * MODEL_MATRIX);
    float spin = chance.z * 40.0 + life * (chance.x - 0.5) * 24.0;
    vec2 along = vec2(cos(spin), sin(spin));
    vec2 square = UV0;
    if (look == 0.0) {
        // A spark is a streak back to where it was a while ago.
        vec4 tail = seenAt(life * life * 0.55 + life * 0.2, VERTEX, chance, VIEW_MATRIX * MODEL_MATRIX);
        along = normalize(seen.xy - tail.xy + 1e-5);
        seen = UV0.x > 0.0 ? seen : tail;
    } else if (look == 1.0) {
        // Paper flutters, and shows its shaded side as it turns over.
        float turn = cos(spin * 1.7);
        square.y *= 0.15 + 0.5 * abs(turn);
        shade *= 0.9 + 0.12 * turn;
        seen.x += life * size * 2.5 * sin(spin * 0.6);
    }
    seen.xy += (along * square.x + vec2(-along.y, along.x) * square.y) * radius;

    corner = UV0;
    POSITION = PROJECTION_MATRIX * seen;
}
