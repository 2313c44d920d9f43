// Pendulum Scale: when your opponent's monster effect that was activated in answer to your Power
// Patron or Artmage monster's effect resolves: you can negate it, then destroy this card. You can
// only use this effect of this card's name once per turn. Monster effect: you can banish the top 3
// cards of your Deck face-down; destroy this card, and if you do, Special Summon 1 monster of the
// passcode 53589300 from your Extra Deck, treated as a Fusion Summon. If this card is added to your
// Extra Deck face-up: you can Special Summon 1 Power Patron or Artmage monster from your Deck or
// face-up Extra Deck, except a card of this name. You can only use each of the last two effects of
// this card's name once per turn.
#include "families/power_patron.h"

namespace c17473466 {

constexpr Passcode id = 17473466;
constexpr Passcode kFusion = 53589300;

static bool negcon(const Call& call) {
  int below = Chain::GetCurrentLink() - 1;
  return below >= 1 && call.rp == call.Opponent() && call.re.IsMonsterEffect() &&
         !Duel::HasFlagEffect(call.tp, id) && Duel::IsChainDisablable(call.ev) &&
         Chain::IsTriggeringControler(below, call.tp) &&
         Chain::IsTriggeringType(below, TYPE_MONSTER) &&
         Chain::IsTriggeringSetcode(below, {SET_POWER_PATRON, SET_ARTMAGE});
}

static void negop(const Call& call) {
  Card c = call.Handler();
  if (!Duel::SelectEffectYesNo(call.tp, c, aux::Stringid(id, 2))) return;
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  if (!Duel::NegateEffect(call.ev)) return;
  Duel::BreakEffect();
  Duel::Destroy(c, REASON_EFFECT);
}

static Query summoned(const Call& call) {
  bool room = Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0;
  return Own(call.tp, LOCATION_DECK | LOCATION_EXTRA).Where([call, room](Card c) {
    if (!c.IsSetCard({SET_POWER_PATRON, SET_ARTMAGE}) || c.IsCode(id) ||
        !c.IsCanBeSpecialSummoned(call.e, call.tp)) {
      return false;
    }
    if (c.IsLocation(LOCATION_DECK)) return room;
    return c.IsFaceup() && Duel::GetLocationCountFromEx(call.tp, {}, c) > 0;
  });
}

static bool sptg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, summoned(call), PLAYER_0);
}

static void spop(const Call& call) {
  if (Card card = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call))) {
    Duel::SpecialSummon(card, call.tp);
  }
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Watcher(c, LOCATION_PZONE, EVENT_CHAIN_SOLVING)
      .SetCondition(negcon)
      .SetOperation(negop)
      .Register();

  power_patron::AddTransformation(
      c, {.id = id, .slot = 0, .description = 0, .into = kFusion, .type = SUMMON_TYPE_FUSION});

  OptionalTrigger(c, EVENT_TO_DECK)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(power_patron::AddedFaceupToExtra)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id, kFusion},
          .listed_series = {SET_POWER_PATRON, SET_ARTMAGE}};
}

}  // namespace c17473466
