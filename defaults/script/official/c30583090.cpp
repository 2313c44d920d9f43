// If you control a face-up Fusion Monster that must be Special Summoned with CARD_DARK_FUSION, you
// can Special Summon this card from your hand. You can only Special Summon this card's name this
// way once per turn. Once per turn by name: you can send 1 HERO monster from your Deck to the
// Graveyard; until the end of this turn, this card can replace any 1 Fusion Material whose name is
// specifically listed on a HERO Fusion Monster.
#include "families/hero.h"

namespace c30583090 {

constexpr Passcode id = 30583090;

static bool dark_called(Card c) {
  return c.IsFaceup() && c.IsType(TYPE_FUSION) && c.GetMetatable().dark_calling;
}

static bool spcon(Effect, Card c) {
  if (!c) return true;
  return step::HasRoom(c.GetControler()) &&
         Duel::IsExistingMatchingCard(Own(c.GetControler(), LOCATION_MZONE).Where(dark_called));
}

static bool for_heroes(Effect, Card fusion) { return fusion.IsSetCard(SET_HERO); }

static void subop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  SingleEffect(c, EFFECT_FUSION_SUBSTITUTE)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetValue(for_heroes)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  SummonProcedure(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(spcon)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::ToGrave(Yours(LOCATION_DECK, hero::IsMonster)))
      .SetOperation(subop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DARK_FUSION},
          .listed_series = {SET_HERO}};
}

}  // namespace c30583090
