// The record of which monsters were summoned with a monster of their own name as material.
#include "card_script.h"

namespace {

// Records on a monster, at the time its materials are checked, for which players its summon used a
// material of its own name. One grant, set up once per duel, gives the material check to the
// monsters concerned. The check leaves a flag whose label holds a bit for each player, and
// IsReincarnationSummoned later tests the bit of the player who summoned.
struct ReincarnationRecord {
  bool started = false;
};

// Player 0 gives 1 and player 1 gives 2, so a label of 3 stands for both.
int BitOf(Player player) { return 1 << player.Index(); }

// The players for whom this summon of the monster would be a Reincarnation, a bit for each.
int ReincarnationPlayers(Card monster) {
  Group materials = monster.GetMaterial();
  Passcode name = monster.GetCode();
  auto for_either = [&](SummonType type) {
    AsMaterial as = {monster, type, monster.GetControler()};
    bool found = materials.IsExists([&](Card c) { return c.IsSummonCode(name, as); });
    // Outside Rituals it does not matter who controlled the material, so both bits are set
    // together.
    return found ? BitOf(PLAYER_0) | BitOf(PLAYER_1) : 0;
  };
  auto ritual_of = [&](Player tp) {
    auto counts = [&](Card c) { return aux::ReincarnationRitualFilter(c, monster, name, tp); };
    return materials.IsExists(counts) ? BitOf(tp) : 0;
  };
  // The first matching type settles the question, and a monster of none of these types gives 0.
  if (monster.IsLinkMonster()) return for_either(SUMMON_TYPE_LINK);
  if (monster.IsType(TYPE_FUSION)) return for_either(SUMMON_TYPE_FUSION);
  if (monster.IsRitualMonster()) return ritual_of(PLAYER_0) | ritual_of(PLAYER_1);
  if (monster.IsType(TYPE_SYNCHRO)) return for_either(SUMMON_TYPE_SYNCHRO);
  return monster.IsType(TYPE_XYZ) ? for_either(SUMMON_TYPE_XYZ) : 0;
}

}  // namespace

bool Card::IsReincarnationSummoned() const {
  int players = 0;
  // The monster may carry several flags, so their bits are merged.
  for (int label : GetFlagEffectLabels(CARD_SALAMANGREAT_SANCTUARY)) players |= label;
  return GetSummonPlayer().IsReal() && (players & BitOf(GetSummonPlayer()));
}

namespace aux {

void EnableCheckReincarnation(Card) {
  // The exchange marks the record as started and returns the earlier value, so later calls add no
  // second grant.
  if (std::exchange(Duel::State<ReincarnationRecord>().started, true)) return;
  Effect check = Effect::GlobalEffect()
                     .SetType(EFFECT_TYPE_SINGLE)
                     .SetCode(EFFECT_MATERIAL_CHECK)
                     .SetValue(ReincarnationCheckValue);
  Effect::GlobalEffect()
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_GRANT)
      .SetLabelObject(check)
      .SetTargetRange(kEveryPlace, kEveryPlace)
      .SetTarget(ReincarnationCheckTarget)
      .RegisterFor(PLAYER_0);
}

bool ReincarnationCheckTarget(Effect, Card c) {
  return c.IsType(TYPE_FUSION | TYPE_RITUAL | TYPE_SYNCHRO | TYPE_XYZ | TYPE_LINK) && c.IsMonster();
}

bool ReincarnationRitualFilter(Card material, Card ritual, Passcode name, Player tp) {
  // A Ritual counts only for the player who controlled the material in a Monster Zone; one from
  // the hand does not count.
  return material.IsSummonCode(name, {ritual, SUMMON_TYPE_RITUAL, tp}) &&
         material.IsControler(tp) && material.IsLocation(LOCATION_MZONE);
}

void ReincarnationCheckValue(Effect, Card summoned) {
  int players = ReincarnationPlayers(summoned);
  if (players == 0) return;
  // RESET_TOFIELD is left out because the flag is set before the monster arrives, and its own
  // arrival would wipe it.
  summoned.RegisterFlagEffect(CARD_SALAMANGREAT_SANCTUARY,
                              RESET_EVENT | (RESETS_STANDARD & ~RESET_TOFIELD), {.label = players});
}

}  // namespace aux
