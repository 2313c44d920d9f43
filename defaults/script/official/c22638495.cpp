// 1 Dracoslayer Pendulum Monster + 1 Pendulum Monster. Must first be Special Summoned from your
// Extra Deck by Tributing the above cards you control. Once per turn: you can Special Summon 1
// Dracoslayer Pendulum Monster from your hand or Graveyard, but it cannot be used as Fusion
// Material. Pendulum Monsters in your Monster Zone and Pendulum Zone cannot be destroyed by battle
// or by your opponent's card effects.
#include "card_script.h"

namespace c22638495 {

constexpr Passcode id = 22638495;

static bool slayer(Card c, const AsMaterial& as) {
  return c.IsSetCard(SET_DRACOSLAYER, as) && c.IsType(TYPE_PENDULUM, as);
}

static Group contactfil(Player tp) { return Duel::GetReleaseGroup(tp); }

static void contactop(const Call&, const Group& materials, Card) {
  Duel::Release(materials, REASON_COST | REASON_MATERIAL);
}

static bool splimit(Effect e) { return !e.GetHandler().IsLocation(LOCATION_EXTRA); }

static Query revivable(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_GRAVE)
      .Where([](Card c) {
        return c.IsSetCard(SET_DRACOSLAYER) && c.IsType(TYPE_PENDULUM) && c.IsMonster();
      })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) { return step::FindToSummon(call, revivable(call), PLAYER_0); }

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card tc = step::SelectOne(call.tp, HINTMSG_SPSUMMON, step::GraveGuarded(call, revivable(call)));
  if (!tc || Duel::SpecialSummon(tc, call.tp) == 0) return;
  SingleEffect(call.Handler(), EFFECT_CANNOT_BE_FUSION_MATERIAL)
      .SetDescription(aux::SystemString(3309))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetValue(1)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
}

static bool pendulum(Effect, Card c) { return c.IsType(TYPE_PENDULUM); }

static void initial_effect(Card c) {
  Fusion::AddProcMix(c, {slayer, material::OfType(TYPE_PENDULUM)});
  Fusion::AddContactProc(c, contactfil, contactop, splimit);
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE | LOCATION_PZONE, LOCATION_NONE)
      .SetTarget(pendulum)
      .SetValue(1)
      .Register();
  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_EFFECT)
      .SetTargetRange(LOCATION_MZONE | LOCATION_PZONE, LOCATION_NONE)
      .SetTarget(pendulum)
      .SetValue(aux::tgoval)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_DRACOSLAYER},
          .material_setcode = {SET_DRACOSLAYER}};
}

}  // namespace c22638495
