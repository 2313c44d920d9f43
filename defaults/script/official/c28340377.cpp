// Once per turn by name, use only one of these at any time:
// - While every monster you control is a face-up Queen's, King's or Jack's Knight: Special Summon
//   1 of them from your hand or Graveyard.
// - Banish up to 3 of them with different names from your hand, field or Graveyard; draw that
//   many cards.
#include "card_script.h"

namespace c28340377 {

constexpr Passcode id = 28340377;
constexpr std::initializer_list<Passcode> kKnights = {CARD_JACK_KNIGHT, CARD_QUEEN_KNIGHT,
                                                      CARD_KING_KNIGHT};

static bool is_knight(Card c) { return c.IsCode(kKnights); }

static bool spcon(const Call& call) {
  return !Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where([](Card c) { return c.IsFacedown() || !is_knight(c); }));
}

static Query knights(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where(is_knight);
}

static void spop(const Call& call) {
  if (!step::RelatedSelf(call) || !step::HasRoom(call.tp)) return;
  step::SummonOne(call, step::GraveGuarded(call, knights(call)));
}

static Pick banished(const Call& call, int max) {
  Player tp = call.tp;
  return {.min = 1,
          .max = max,
          .check = [tp](const Group& g) -> Verdict {
            return Duel::IsPlayerCanDraw(tp, g.size()) &&
                   g.GetClassCount(&Card::GetCode) == static_cast<int>(g.size());
          },
          .hint = HINTMSG_REMOVE};
}

static bool drcost(const Call& call) {
  Group pool = Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_HAND | LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
        return is_knight(c) && c.IsAbleToRemoveAsCost() &&
               (c.IsLocation(LOCATION_HAND) || aux::SpElimFilter(c, {.faceup = true}));
      }));
  if (call.IsProbe()) return aux::CanSelectGroup(pool, banished(call, 1));
  Group cards = aux::SelectUnselectGroup(call.tp, pool, banished(call, 3));
  int count = Duel::Remove(cards, POS_FACEUP, REASON_COST);
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, count);
}

static void drop(const Call&) { step::DrawTargetPlayer(); }

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::Summon(knights, {}, action::Chosen::kForNoPlayer))
      .SetOperation(spop)
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW)
      .SetCountLimit(1, id)
      .SetCost(drcost)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_JACK_KNIGHT, CARD_QUEEN_KNIGHT, CARD_KING_KNIGHT}};
}

}  // namespace c28340377
