// 1 Tuner + 1 or more non-Tuner monsters. Once per turn: you can reveal 3 Equip Spells from your
// Deck; your opponent randomly picks 1 of them for you to add to your hand, and you shuffle the
// rest back into your Deck. If this card would be destroyed, you can send 1 Equip Spell equipped to
// it to the Graveyard instead.
#include "card_script.h"

namespace c2403771 {

constexpr Passcode id = 2403771;

static Query equips(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsType(TYPE_EQUIP) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::GetMatchingGroupCount(equips(call)) >= 3;
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  if (Duel::GetMatchingGroupCount(equips(call)) < 3) return;
  Group shown = step::Select(call.tp, HINTMSG_ATOHAND, equips(call), 3);
  Duel::ConfirmCards(call.Opponent(), shown);
  Duel::ShuffleDeck(call.tp);
  Group picked = shown.RandomSelect(call.Opponent());
  Duel::SendtoHand(picked, REASON_EFFECT);
}

static Group spare(Card c) {
  return c.GetEquipGroup().Filter([](Card e) {
    return e.IsSpell() && e.IsLocation(LOCATION_SZONE) && !e.IsStatus(STATUS_DESTROY_CONFIRMED);
  });
}

static bool reptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return !c.IsReason(REASON_REPLACE) && !spare(c).empty();
  if (!Duel::SelectEffectYesNo(call.tp, c, aux::SystemString(96))) return false;
  Card chosen = step::SelectOne(call.tp, HINTMSG_TOGRAVE, spare(c));
  call.e.SetLabelObject(chosen);
  return true;
}

static void repop(const Call& call) {
  Duel::SendtoGrave(call.e.GetLabelObject<Card>(), REASON_EFFECT | REASON_REPLACE);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c);
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Watcher(c, EFFECT_DESTROY_REPLACE)
      .WhileIn(LOCATION_MZONE)
      .SetTarget(reptg)
      .SetOperation(repop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2403771
