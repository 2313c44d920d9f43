// You can banish 3 monsters from your field and/or Graveyard; Special Summon this card from your
// hand, then you can either Special Summon 1 White Knight Night card from your hand or Deck, or add
// 1 49306994 from your Deck to your hand. You can use this effect of this card's name only once per
// turn. When this card battles a face-up monster your opponent controls, at the attack declaration:
// that monster's ATK becomes 0. If this card is destroyed by your opponent: inflict 1000 damage to
// your opponent.
#include "card_script.h"

namespace c14732294 {

constexpr Passcode id = 14732294;
constexpr Passcode kSearched = 49306994;

static bool is_knight(Card c) { return c.IsSetCard(SET_WHITE_KNIGHT_NIGHT); }

static bool spcost(const Call& call) {
  Group pool =
      Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
        return c.IsMonster() && c.IsAbleToRemoveAsCost() && aux::SpElimFilter(c);
      }));
  Pick three = {.min = 3, .check = aux::ChkfMMZ(call.tp, 1), .hint = HINTMSG_REMOVE};
  if (call.IsProbe()) return aux::CanSelectGroup(pool, three);
  Duel::Remove(aux::SelectUnselectGroup(call.tp, pool, three), POS_FACEUP, REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsCanBeSpecialSummoned(call.e, call.tp);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(c));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static Query knights(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where(
          [summonable = step::Summonable(call)](Card c) { return is_knight(c) && summonable(c); });
}

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsCode(kSearched) && c.IsAbleToHand();
  });
}

static void spop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || Duel::SpecialSummon(c, call.tp) == 0) return;
  bool summon = step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(knights(call));
  bool search = Duel::IsExistingMatchingCard(searched(call));
  if (!(summon || search) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 3))) return;
  int option =
      Duel::SelectEffect(call.tp, {{summon, aux::Stringid(id, 4)}, {search, aux::Stringid(id, 5)}});
  if (option == 1) {
    Card knight = step::SelectOne(call.tp, HINTMSG_SPSUMMON, knights(call));
    if (!knight) return;
    Duel::BreakEffect();
    Duel::SpecialSummon(knight, call.tp);
  } else if (option == 2) {
    Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, searched(call));
    if (!card) return;
    Duel::BreakEffect();
    step::AddToHand(call.tp, card);
  }
}

static bool atkcon(const Call& call) {
  Card bt = call.Handler().GetBattleTarget();
  return bt && bt.IsFaceup() && bt.IsControler(call.Opponent());
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) return true;
  Card bt = call.Handler().GetBattleTarget();
  // The battle still names a monster that an earlier link's cost took away; that one keeps its ATK.
  if (!bt || !bt.IsRelateToBattle()) {
    call.e.ClearLabelObject();
    return true;
  }
  call.e.SetLabelObject(bt);
  bt.CreateEffectRelation(call.e);
  return step::Declare(call, CATEGORY_ATKCHANGE, TheCards(bt));
}

static void atkop(const Call& call) {
  // Only the monster is re-checked: the ATK becomes 0 wherever this card has gone since.
  Card bt = call.e.GetLabelObject<Card>();
  if (!bt || !bt.IsRelateToEffect(call.e) || !bt.IsFaceup() || !bt.IsControler(call.Opponent())) {
    return;
  }
  step::Give(call.Handler(), bt, EFFECT_SET_ATTACK, 0, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static bool damcon(const Call& call) {
  return call.rp == call.Opponent() && call.Handler().IsPreviousControler(call.tp);
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), 1000);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_SEARCH | CATEGORY_TOHAND)
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  ForcedTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation([](const Call&) { step::DamageTargetPlayer(); })
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kSearched},
          .listed_series = {SET_WHITE_KNIGHT_NIGHT}};
}

}  // namespace c14732294
