// While you have 3 or more Destiny HERO cards in your Graveyard: you can discard this card, then
// target 1 Destiny HERO monster in your Graveyard; Special Summon it to your opponent's field in
// Defense Position. Negate the effects of Spells that you activate while you control this face-up
// card, and destroy them. During your Standby Phase, once per turn: you can banish this card and 1
// other Destiny HERO card from your Graveyard; each player places 1 Normal Spell from their Deck on
// top of it.
#include "card_script.h"

namespace c26964762 {

constexpr Passcode id = 26964762;

static bool is_destiny_hero(Card c) { return c.IsSetCard(SET_DESTINY_HERO); }

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(is_destiny_hero), 3);
}

static SummonOptions to_opponent(const Call& call) {
  return {.to = call.Opponent(), .position = POS_FACEUP_DEFENSE};
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([summonable = step::Summonable(call, to_opponent(call))](Card c) {
        return is_destiny_hero(c) && c.IsMonster() && summonable(c);
      });
}

// The discarded card itself may be the target, so the probe asks only for the opponent's zone.
static bool sptg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, revived(call));
  if (call.IsProbe()) return step::HasRoomFor(call, to_opponent(call));
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, revived(call));
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::SpecialSummon(tc, call.tp, to_opponent(call));
}

static void negop(const Call& call) {
  if (call.rp != call.tp || !call.re.IsSpellEffect()) return;
  if (!Duel::NegateEffect(call.ev)) return;
  Card spell = call.re.GetHandler();
  if (spell.IsRelateToEffect(call.re)) Duel::Destroy(spell, REASON_EFFECT);
}

static bool stackcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static Query other_destiny_heroes(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where(is_destiny_hero).Except(call.Handler());
}

static bool stackcost(const Call& call) {
  Query others = other_destiny_heroes(call).Where(&Card::IsAbleToRemoveAsCost);
  if (call.IsProbe()) return aux::bfgcost(call) && Duel::IsExistingMatchingCard(others);
  Card other = step::SelectOne(call.tp, HINTMSG_REMOVE, others);
  Duel::Remove(other + call.Handler(), POS_FACEUP, REASON_COST);
  return true;
}

static Query normal_spells(Player player) {
  return Own(player, LOCATION_DECK).Where(&Card::IsNormalSpell);
}

static bool stacktg(const Call& call) {
  return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_DECK) > 0 &&
         Duel::IsExistingMatchingCard(normal_spells(call.tp));
}

static void stack(Player player, Card spell) {
  if (!spell) return;
  Duel::ShuffleDeck(player);
  Duel::MoveSequence(spell, SEQ_DECKTOP);
  Duel::ConfirmDecktop(player, 1);
}

static void stackop(const Call& call) {
  Card mine = step::SelectOne(call.tp, aux::Stringid(id, 3), normal_spells(call.tp));
  Card theirs =
      step::SelectOne(call.Opponent(), aux::Stringid(id, 3), normal_spells(call.Opponent()));
  stack(call.tp, mine);
  stack(call.Opponent(), theirs);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(spcon)
      .SetCost(Cost::SelfDiscard)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVING).SetOperation(negop).Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCondition(stackcon)
      .SetCost(stackcost)
      .SetTarget(stacktg)
      .SetOperation(stackop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DESTINY_HERO}};
}

}  // namespace c26964762
