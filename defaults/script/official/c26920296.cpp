// You can only activate 1 card of this name per turn. Once per turn, if a monster is sent from
// your hand or Monster Zone to the Graveyard by a card effect while a Fusion Monster is on the
// field: you can draw 1 card. When monsters are Normal or Special Summoned while a Synchro Monster
// is on the field: you can have them gain 1 Level. Once, during each of your End Phases, while an
// Xyz Monster is on the field: destroy the face-up monsters with the highest Level on the field.
#include "card_script.h"

namespace c26920296 {

constexpr Passcode id = 26920296;

static bool exists_faceup(CardType type) {
  return Duel::IsExistingMatchingCard(
      Both(LOCATION_MZONE).Where([type](Card c) { return c.IsFaceup() && c.IsType(type); }));
}

static void tell_opponent(const Call& call) {
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
}

static bool drcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsPreviousLocation(LOCATION_HAND | LOCATION_MZONE) && c.IsPreviousControler(tp) &&
           c.IsMonster() && c.IsReason(REASON_EFFECT);
  });
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp, 1) && call.Handler().IsRelateToEffect(call.e) &&
           exists_faceup(TYPE_FUSION);
  }
  step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
  tell_opponent(call);
  return true;
}

static void drop(const Call&) { step::DrawTargetPlayer(); }

static bool lvfilter(Card c) { return c.IsFaceup() && c.HasLevel(); }

// The summoned monsters are kept as they arrived: one that has moved on since is no longer one of
// them, though it may stand on the field again.
static bool lvcon(const Call& call) {
  return step::KeepEventCards(call, [](Card) { return true; });
}

static bool lvtg(const Call& call) {
  Group summoned = step::KeptEventCards(call, call.eg);
  if (call.IsProbe()) return summoned.IsExists(lvfilter) && exists_faceup(TYPE_SYNCHRO);
  Duel::SetTargetCard(summoned);
  Duel::SetOperationInfo(CATEGORY_LVCHANGE, TheCards(call.eg));
  tell_opponent(call);
  return true;
}

static void lvop(const Call& call) {
  for (Card c : call.eg) {
    if (lvfilter(c) && c.IsRelateToEffect(call.e)) {
      step::Give(call.Handler(), c, EFFECT_UPDATE_LEVEL, 1, RESET_EVENT | RESETS_STANDARD);
    }
  }
}

static bool descon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

// The face-up monsters with the highest Level on the field; none when that Level is 0.
static Group highest() {
  Group monsters = Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(&Card::IsFaceup));
  if (monsters.empty()) return {};
  auto top = monsters.GetMaxGroup(&Card::GetLevel);
  return top.value == 0 ? Group() : top.cards;
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return exists_faceup(TYPE_XYZ);
  tell_opponent(call);
  Group doomed = highest();
  if (!doomed.empty()) Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(doomed));
  return true;
}

static void desop(const Call&) {
  Group doomed = highest();
  if (!doomed.empty()) Duel::Destroy(doomed, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH).Register();
  OptionalTrigger(c, LOCATION_FZONE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1)
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
  OptionalTrigger(c, LOCATION_FZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetCondition(lvcon)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
  ForcedTrigger(c, LOCATION_FZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26920296
