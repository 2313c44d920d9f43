// Special Summon 1 Fusion Monster that lists CARD_NEOS as material from your Extra Deck, using 2
// monsters from your hand, field or Deck as its materials, which are sent to the Graveyard; you
// cannot Special Summon for the rest of this turn. If a face-up Fusion Monster you control that
// lists CARD_NEOS as material would be destroyed by battle or card effect, you can banish this card
// from your Graveyard instead.
#include "card_script.h"

namespace c14088859 {

constexpr Passcode id = 14088859;

static bool neos_fusion(Card c) { return c.ListsCodeAsMaterial(CARD_NEOS); }

static Group from_deck(const Call& call) {
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_DECK).Where(Fusion::IsMonsterFilter(&Card::IsAbleToGrave)));
}

// Once the resolution is over, whether or not it summoned a monster.
static void lock(const Call& call) {
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON, aux::Stringid(id, 1));
}

static void declare_milling(const Call& call) {
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, CardsFrom(2, call.tp, LOCATION_DECK));
}

static bool is_protected(Card c, Player tp) {
  return c.IsFaceup() && c.IsControler(tp) && c.IsLocation(LOCATION_MZONE) &&
         c.IsType(TYPE_FUSION) && neos_fusion(c) && !c.IsReason(REASON_REPLACE) &&
         c.IsReason(REASON_EFFECT | REASON_BATTLE);
}

static bool reptg(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsAbleToRemove() &&
           call.eg.IsExists([tp = call.tp](Card c) { return is_protected(c, tp); });
  }
  return Duel::SelectEffectYesNo(call.tp, call.Handler(), aux::SystemString(96));
}

static bool repval(Effect e, Card c) { return is_protected(c, e.GetHandlerPlayer()); }

static void repop(const Call& call) {
  Duel::Remove(call.Handler(), POS_FACEUP, REASON_EFFECT | REASON_REPLACE);
}

static void initial_effect(Card c) {
  Fusion::CreateSummonEff(c, {.fusfilter = neos_fusion,
                              .extrafil = from_deck,
                              .count = 2,
                              .flags = FUSPROC_NOTFUSION | FUSPROC_LISTEDMATS,
                              .extratg = declare_milling,
                              .at_end = lock})
      .Register();

  Watcher(c, LOCATION_GRAVE, EFFECT_DESTROY_REPLACE)
      .SetTarget(reptg)
      .SetValue(repval)
      .SetOperation(repop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_NEOS}}; }

}  // namespace c14088859
