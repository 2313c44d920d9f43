// If this card is Normal or Special Summoned: equip the top card of your Deck to it, face-down; it
// gains 500 ATK. Once per turn, during the End Phase: your opponent calls the kind of that card,
// which is then shown. If they are right, send this card to the Graveyard; if not, they discard 1
// card at random, and this card returns to the hand.
#include "card_script.h"

namespace c15947754 {

constexpr Passcode id = 15947754;

static bool eqtg(const Call& call) {
  return step::Declare(call, CATEGORY_EQUIP, CardsFrom(1, call.tp, LOCATION_DECK));
}

static bool only_this(Effect e, Card monster) { return monster == e.GetOwner(); }

static void eqop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  Card top = Duel::GetDecktopGroup(call.tp, 1).GetFirst();
  if (!top) return;
  Duel::DisableShuffleCheck();
  if (!c.EquipByEffectAndLimitRegister(call.e, call.tp, top, id, /*face_up=*/false)) return;
  EquipEffect(top, EFFECT_UPDATE_ATTACK)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetValue(500)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
  top.RegisterEffect(SingleEffect(c, EFFECT_EQUIP_LIMIT)
                         .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                         .SetValue(only_this)
                         .SetReset(RESET_EVENT | RESETS_STANDARD));
}

static Card flagged(Card c) {
  for (Card equip : c.GetEquipGroup()) {
    if (equip.HasFlagEffect(id)) return equip;
  }
  return {};
}

static bool callcon(const Call& call) { return static_cast<bool>(flagged(call.Handler())); }

static bool calltg(const Call& call) {
  if (call.IsProbe()) return true;
  Card c = call.Handler();
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, TheCards(c, call.tp));
  Duel::SetPossibleOperationInfo(CATEGORY_HANDES, {.player = call.Opponent(), .param = 1});
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, TheCards(c, call.tp));
  return true;
}

static void callop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Card equip = flagged(c);
  if (!equip) return;
  int kind = Duel::SelectOption(call.Opponent(), {DECLTYPE_MONSTER, DECLTYPE_SPELL, DECLTYPE_TRAP});
  Duel::ConfirmCards(call.Opponent(), equip);
  bool right = (kind == 0 && equip.IsMonsterCard()) || (kind == 1 && equip.IsSpellCard()) ||
               (kind == 2 && equip.IsTrapCard());
  if (right) {
    Duel::SendtoGrave(c, REASON_EFFECT);
    return;
  }
  Group hand = Duel::GetFieldGroup(call.Opponent(), LOCATION_HAND);
  if (hand.empty()) return;
  Group discarded = hand.RandomSelect(call.Opponent());
  if (Duel::SendtoGrave(discarded, REASON_DISCARD | REASON_EFFECT) > 0) {
    Duel::SendtoHand(c, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_HANDES | CATEGORY_TOHAND)
      .SetCountLimit(1, id)
      .SetCondition(callcon)
      .SetTarget(calltg)
      .SetOperation(callop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15947754
