// 16178681 + 1 Spellcaster monster. If this card is Fusion Summoned: it can make a second attack on
// monsters this turn, or up to two more if the Spellcaster material's original Level was 5 or
// higher; and if a Pendulum Summoned monster on the field was used as its material, it is
// unaffected by your opponent's card effects for the rest of this turn.
#include "families/odd_eyes.h"

namespace c1516510 {

constexpr Passcode id = 1516510;
constexpr Passcode kNamed = 16178681;

constexpr int kOneMore = 0x1, kTwoMore = 0x2, kShielded = 0x4;

static int material_level(Card c, const Group& materials) {
  auto named = [c](Card m) { return m.IsCode(kNamed) || m.CheckFusionSubstitute(c); };
  if (materials.size() != 2) return 0;
  if (materials.IsExists(named, 2)) {
    int level = 0;
    for (Card m : materials) {
      if (m.IsRace(RACE_SPELLCASTER, {.summoned = c, .type = SUMMON_TYPE_FUSION})) {
        level = std::max(level, m.GetOriginalLevel());
      }
    }
    return level;
  }
  Card first_named = materials.Filter(named).GetFirst();
  if (!first_named) return 0;
  return materials.Filter([first_named](Card m) { return m != first_named; })
      .GetFirst()
      .GetOriginalLevel();
}

static void matcheck(Effect e, Card c) {
  Group materials = c.GetMaterial();
  int record = 0;
  int level = material_level(c, materials);
  if (level > 4) {
    record |= kTwoMore;
  } else if (level >= 1) {
    record |= kOneMore;
  }
  if (materials.IsExists(
          [](Card m) { return m.IsLocation(LOCATION_MZONE) && m.IsPendulumSummoned(); })) {
    record |= kShielded;
  }
  e.GetLabelObject<Effect>().SetLabel(record);
}

// A summon only treated as a Fusion Summon runs no material check and leaves the record of an
// earlier one.
static bool fusion_summoned(const Call& call) {
  Card c = call.Handler();
  return c.IsFusionSummoned() && c.GetMaterialCount() > 0;
}

static bool unaffected(Effect e, Effect applying) {
  return applying.GetOwnerPlayer() != e.GetOwnerPlayer();
}

static void summonop(const Call& call) {
  Card c = call.Handler();
  int record = call.e.GetLabel();
  if (record & (kOneMore | kTwoMore)) {
    bool one = (record & kOneMore) != 0;
    SingleEffect(c, EFFECT_EXTRA_ATTACK_MONSTER)
        .SetDescription(aux::Stringid(id, one ? 0 : 1))
        .SetProperty(EFFECT_FLAG_CLIENT_HINT)
        .SetValue(one ? 1 : 2)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .Register();
  }
  if (record & kShielded) {
    SingleEffect(c, EFFECT_IMMUNE_EFFECT)
        .SetValue(unaffected)
        .SetOwnerPlayer(c.GetControler())
        .SetReset(RESETS_STANDARD_PHASE_END)
        .Register();
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kNamed, material::OfRace(RACE_SPELLCASTER)});

  Effect summoned = Watcher(c, EVENT_SPSUMMON_SUCCESS)
                        .SetCondition(fusion_summoned)
                        .SetOperation(summonop)
                        .Register();
  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetLabelObject(summoned).SetValue(matcheck).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNamed},
          .material_setcode = {SET_ODD_EYES, SET_PENDULUM, SET_PENDULUM_DRAGON}};
}

}  // namespace c1516510
