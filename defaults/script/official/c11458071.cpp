// Cannot be Normal Summoned or Set. Must be Special Summoned (from your hand) by banishing 3 LIGHT
// Fairy monsters and 1 DARK Fiend monster from your Graveyard, and cannot be Special Summoned by
// other ways. Once per turn: you can target 1 face-up monster on the field; banish it. This card
// cannot attack the turn you activate this effect.
#include "card_script.h"

namespace c11458071 {

constexpr Passcode id = 11458071;

static bool atchk1(Card c) { return c.IsRace(RACE_FAIRY) && c.IsAttribute(ATTRIBUTE_LIGHT); }
static bool atchk2(Card c) { return c.IsRace(RACE_FIEND) && c.IsAttribute(ATTRIBUTE_DARK); }

static bool spfilter(Card c, bool (*kind)(Card)) {
  return kind(c) && aux::SpElimFilter(c, {.faceup = true});
}

static Query pool(Player tp, bool (*kind)(Card)) {
  return Own(tp, LOCATION_MZONE | LOCATION_GRAVE).Where([kind](Card c) {
    return spfilter(c, kind) && c.IsAbleToRemoveAsCost();
  });
}

// One DARK Fiend monster, and the other three LIGHT Fairy monsters.
static Verdict rescon(const Group& g) {
  return g.IsExists([&](Card dark) { return atchk2(dark) && (g - dark).FilterCount(atchk1) == 3; });
}

static bool spcon(const Call& call) {
  return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -4 &&
         Duel::GetMatchingGroupCount(pool(call.tp, atchk1).Except(call.c)) > 2 &&
         Duel::IsExistingMatchingCard(pool(call.tp, atchk2).Except(call.c));
}

static Query spcards(const Call& call) {
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
    return spfilter(c, atchk1) || spfilter(c, atchk2);
  });
}

static bool rmcost(const Call& call) {
  if (call.IsProbe()) return call.Handler().GetAttackAnnouncedCount() == 0;
  Card c = call.Handler();
  Effect no_attack =
      SingleEffect(c, EFFECT_CANNOT_ATTACK)
          .SetDescription(aux::SystemString(3206))
          .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_OATH | EFFECT_FLAG_CLIENT_HINT)
          .SetReset(RESETS_STANDARD_PHASE_END);
  c.RegisterEffect(no_attack, /*forced=*/true);
  return true;
}

static bool tgfilter(Card c) { return c.IsFaceup() && c.IsAbleToRemove(); }

static void rmop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) Duel::Remove(tc, POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddCannotBeSpecialSummoned();

  Price four = price::Banish(spcards, {.min = 4, .check = rescon}).If(spcon);
  PaidProcedure(c, LOCATION_HAND, four).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(rmcost)
      .Does(action::BanishTarget(Anyones(LOCATION_MZONE, tgfilter)))
      .SetOperation(rmop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11458071
