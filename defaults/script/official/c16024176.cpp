// Must be Special Summoned from your hand by Tributing 1 Level 1 Flower Cardian monster of another
// name. When it is Special Summoned: draw 1 card and show it; if it is a Flower Cardian monster,
// you can Special Summon it, otherwise send it to the Graveyard. At the end of the Battle Phase, if
// this card battled a monster: you can draw 1 card.
#include "families/flower_cardian.h"

namespace c16024176 {

constexpr Passcode id = 16024176;

static bool tribute(Card c) { return flower_cardian::IsMember(c) && c.IsLevel(1) && !c.IsCode(id); }

static void drop(const Call& call) { flower_cardian::SummonDrawn(call, aux::Stringid(id, 3)); }

static bool battledcon(const Call& call) { return call.Handler().GetBattledGroupCount() > 0; }

static void initial_effect(Card c) {
  flower_cardian::AddTributeProcedure(c, id, tribute);

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW | CATEGORY_SPECIAL_SUMMON | CATEGORY_TOGRAVE)
      .SetTarget(flower_cardian::DrawToSummonTarget)
      .SetOperation(drop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_BATTLE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_DRAW)
      .SetCountLimit(1)
      .SetCondition(battledcon)
      .SetTarget(flower_cardian::DrawOneTarget)
      .SetOperation(flower_cardian::DrawOne)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_FLOWER_CARDIAN}};
}

}  // namespace c16024176
