// You can control only 1 card of this name. It cannot be Tributed, nor used as Fusion, Synchro or
// Xyz material. If this card on the field is destroyed: the player who controlled it targets 1
// monster in their Graveyard and shuffles it into the Deck.
#include "card_script.h"

namespace c16366810 {

constexpr Passcode id = 16366810;

// Keeps the player who controlled it: once it moves on from the Graveyard, it no longer knows.
static bool tdcon(const Call& call) {
  Card c = call.Handler();
  if (!c.IsReason(REASON_DESTROY) || !c.IsPreviousLocation(LOCATION_ONFIELD)) return false;
  call.e.SetLabel(c.GetPreviousControler());
  return true;
}

static bool returnable(Card c) { return c.IsMonster() && c.IsAbleToDeck(); }

static bool tdtg(const Call& call) {
  Call as_controller = call;
  as_controller.tp = call.e.GetLabel<Player>();
  Query monsters = Own(as_controller.tp, LOCATION_GRAVE).Where(returnable);
  return step::TargetAndDeclareIfAny(as_controller, CATEGORY_TODECK, HINTMSG_TODECK, monsters);
}

static void tdop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);

  SingleEffect(c, EFFECT_UNRELEASABLE_SUM)
      .WhileIn(LOCATION_MZONE)
      .SetValue(1)
      .RegisterWithClones({EFFECT_UNRELEASABLE_NONSUM});

  SingleEffect(c, EFFECT_CANNOT_BE_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::cannotmatfilter({SUMMON_TYPE_FUSION, SUMMON_TYPE_SYNCHRO, SUMMON_TYPE_XYZ}))
      .Register();

  ForcedTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16366810
