// 2 Level 8 monsters. Quick: banish a random face-down card from the opponent's Extra Deck, and
// this card's ATK becomes that card's. Quick: detach 1 material and target an opponent's banished
// Fusion, Synchro or Xyz Monster; return it to the Extra Deck, and destroy a monster of the same
// kind that they control. Each once per turn by name.
#include "card_script.h"

namespace c10678778 {

constexpr Passcode id = 10678778;

static Query rmcards(const Call& call) {
  return Opposing(call.tp, LOCATION_EXTRA).Where([](Card c) {
    return c.IsFacedown() && c.IsAbleToRemove();
  });
}

static bool rmtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_REMOVE, rmcards(call));
}

static void rmop(const Call& call) {
  Group cards = Duel::GetMatchingGroup(rmcards(call));
  if (cards.empty()) return;
  Card picked = cards.RandomSelect(call.tp).GetFirst();
  Duel::Remove(picked, POS_FACEUP, REASON_EFFECT);
  if (Card c = step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_SET_ATTACK_FINAL, picked.GetAttack(),
               RESET_EVENT | RESETS_STANDARD_DISABLE);
  }
}

// The opponent's face-up monsters that are Fusion, Synchro or Xyz Monsters as `model` is.
static Query of_same_kind(Player tp, Card model) {
  CardType kinds = model.GetType() & (TYPE_FUSION | TYPE_SYNCHRO | TYPE_XYZ);
  return Opposing(tp, LOCATION_MZONE).Where([kinds](Card c) {
    return c.IsFaceup() && c.IsType(kinds);
  });
}

static bool tdtg(const Call& call) {
  Query banished = Opposing(call.tp, LOCATION_REMOVED).Where([tp = call.tp](Card c) {
    return c.IsFaceup() && c.IsAbleToExtra() && Duel::IsExistingMatchingCard(of_same_kind(tp, c));
  });
  if (call.IsProbe()) return step::CanTarget(call, banished);
  Card tc = step::Target(call.tp, HINTMSG_TODECK, banished).GetFirst();
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(tc));
  Group monsters = tc ? Duel::GetMatchingGroup(of_same_kind(call.tp, tc)) : Group();
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = monsters, .count = 1});
  return true;
}

static void tdop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoDeck(tc, SEQ_DECKTOP, REASON_EFFECT) == 0) return;
  Duel::Destroy(step::Select(call.tp, HINTMSG_DESTROY, of_same_kind(call.tp, tc)), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 8, .count = 2});
  c.EnableReviveLimit();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetCountLimit(1, id)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10678778
