// Destroyed when summoned anywhere but the middle Main Monster Zone. Once per turn: move to an
// adjacent zone. When exactly 1 monster is summoned to the opponent's field in another column: move
// 1 zone toward it, then destroy the other cards in this card's column.
#include "card_script.h"

namespace c10852583 {

constexpr Passcode id = 10852583;
constexpr int kMiddleZone = 2;
constexpr int kLastMainZone = 4;

static bool is_off_center(const Call& call) { return !call.Handler().IsSequence(kMiddleZone); }

static void destroy_self(const Call& call) { Duel::Destroy(call.Handler(), REASON_EFFECT); }

// The summoned monster is kept as the summon left it: one that has left the field since, even to
// be summoned again, is another summon's card and is passed over.
static bool descon(const Call& call) {
  return call.eg.size() == 1 && call.eg[0].IsControler(call.Opponent()) &&
         step::KeepEventCards(call, [](Card) { return true; });
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Card summoned = step::KeptEventCards(call, call.eg).GetFirst();
  if (summoned && summoned.IsLocation(LOCATION_MZONE)) summoned.CreateEffectRelation(call.e);
  return true;
}

// The column of an opposing monster, counted from this side of the field.
static int column_of(Card opposing) {
  if (opposing.IsInExtraMZone()) return opposing.IsSequence(5) ? 3 : 1;
  return kLastMainZone - opposing.GetSequence();
}

static void desop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || c.IsControler(call.Opponent()) || c.GetSequence() > kLastMainZone) return;
  Card summoned = call.eg.GetFirst();
  if (!summoned.IsRelateToEffect(call.e) || summoned.IsControler(call.tp)) return;
  int from = c.GetSequence();
  int goal = column_of(summoned);
  int next = goal > from ? from + 1 : from - 1;
  if (goal == from || !Duel::CheckLocation(call.tp, LOCATION_MZONE, next)) return;
  Duel::MoveSequence(c, next);
  Group column = c.GetColumnGroup();
  if (column.empty()) return;
  Duel::BreakEffect();
  Duel::Destroy(column, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_SUMMON_SUCCESS)
      .SetCondition(is_off_center)
      .SetOperation(destroy_self)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(aux::seqmovcon)
      .SetOperation(aux::seqmovop)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10852583
