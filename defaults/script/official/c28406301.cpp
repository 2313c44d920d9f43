// Pendulum Zone: target 1 face-up Fiend monster you control; it gains 500 ATK for each Dark
// Contract Spell or Trap with a different name among your face-up field and Graveyard until the end
// of this turn, then destroy this card. While you control a face-up DD monster, you can Special
// Summon this card from your hand in Defense Position. If this card is Pendulum Summoned: you can
// discard 1 DD or Dark Contract card; draw 1 card. If it is Special Summoned from the Graveyard:
// you can add 1 DD card from your Deck to your hand, other than this card's name. Each once per
// turn by name.
#include "families/dd.h"

namespace c28406301 {

constexpr Passcode id = 28406301;

static bool counted(Card c) { return dd::IsContract(c) && c.IsSpellTrap() && c.IsFaceup(); }

static Query counted_cards(Player tp) {
  return Own(tp, LOCATION_ONFIELD | LOCATION_GRAVE).Where(counted);
}

static bool faceup_fiend(Card c) { return c.IsFaceup() && c.IsRace(RACE_FIEND); }

static bool atktg(const Call& call) {
  Query fiends = Own(call.tp, LOCATION_MZONE).Where(faceup_fiend);
  if (call.chkc) return fiends.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(counted_cards(call.tp)) && Duel::IsExistingTarget(fiends);
  }
  step::Target(call.tp, HINTMSG_ATKDEF, fiends);
  return step::DeclareSelf(call, CATEGORY_DESTROY, call.tp);
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || tc.IsImmuneToEffect(call.e)) return;
  Group contracts = Duel::GetMatchingGroup(counted_cards(call.tp));
  if (contracts.empty()) return;
  step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK,
             500 * contracts.GetClassCount(&Card::GetCode), RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
  if (Card c = step::RelatedSelf(call)) {
    Duel::BreakEffect();
    Duel::Destroy(c, REASON_EFFECT);
  }
}

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return dd::IsFaceupDD(c) && c.IsMonster();
  }));
}

static bool pendulum_summoned(const Call& call) { return call.Handler().IsPendulumSummoned(); }

static bool from_grave(const Call& call) { return call.Handler().IsSummonLocation(LOCATION_GRAVE); }

static bool dd_or_contract(Card c) { return dd::IsDD(c) || dd::IsContract(c); }

static bool searchable(Card c) { return dd::IsDD(c) && !c.IsCode(id); }

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .Does(
          action::SummonSelf({.position = POS_FACEUP_DEFENSE}, action::Declared::kActivatingPlayer))
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::Draw(1))
      .RemoveProperty(EFFECT_FLAG_PLAYER_TARGET)  // the draw goes with the link, untargeted
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .SetCondition(pendulum_summoned)
      .SetCost(Cost::Discard(dd_or_contract))
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 3))
      .Does(action::Search(Yours(LOCATION_DECK, searchable)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 3})
      .SetCondition(from_grave)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_DARK_CONTRACT, SET_DD}};
}

}  // namespace c28406301
