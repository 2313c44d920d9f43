// Cannot be Special Summoned. If Tribute Summoned with a LIGHT Fairy: add a LIGHT Fairy or DARK
// Fiend from the Deck to the hand. If with a DARK Fiend instead: send up to 1 LIGHT Fairy and 1
// DARK Fiend from the Deck to the Graveyard.
#include "card_script.h"

namespace c15792576 {

constexpr Passcode id = 15792576;

// The label of the trigger.
enum Tributed { kNeither, kLightFairy, kDarkFiend };

static bool is_light_fairy(Card c) {
  return c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_FAIRY);
}
static bool is_dark_fiend(Card c) { return c.IsAttribute(ATTRIBUTE_DARK) && c.IsRace(RACE_FIEND); }

static Query in_deck(Player tp, Filter movable) {
  return Own(tp, LOCATION_DECK)
      .Where([](Card c) { return is_light_fairy(c) || is_dark_fiend(c); })
      .Where(movable);
}

static void note_tributes(Effect e, Card c) {
  Group tributes = c.GetMaterial();
  Tributed kind = kNeither;
  if (tributes.IsExists(is_dark_fiend)) kind = kDarkFiend;
  if (tributes.IsExists(is_light_fairy)) kind = kLightFairy;
  e.GetLabelObject<Effect>().SetLabel(kind);
}

// A Tribute Summon that Tributed nothing ran no check: the label is an earlier summon's.
static bool condition(const Call& call) {
  Card c = call.Handler();
  return c.IsTributeSummoned() && c.GetMaterialCount() > 0;
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, in_deck(call.tp, &Card::IsAbleToHand));
}

static bool all_differ(const Group& picked) {
  return picked.GetClassCount(&Card::GetAttribute) == picked.size() &&
         picked.GetClassCount(&Card::GetRace) == picked.size();
}

static void tgop(const Call& call) {
  Group pool = Duel::GetMatchingGroup(in_deck(call.tp, &Card::IsAbleToGrave));
  Group picked = aux::SelectUnselectGroup(
      call.tp, pool, {.min = 1, .max = 2, .check = all_differ, .hint = HINTMSG_TOGRAVE});
  Duel::SendtoGrave(picked, REASON_EFFECT);
}

static bool target(const Call& call) {
  switch (call.e.GetLabel()) {
    case kLightFairy:
      if (!call.IsProbe()) call.e.SetOperation(thop);
      return step::FindOrDeclare(call, CATEGORY_TOHAND, in_deck(call.tp, &Card::IsAbleToHand));
    case kDarkFiend:
      if (!call.IsProbe()) call.e.SetOperation(tgop);
      return step::FindOrDeclare(call, CATEGORY_TOGRAVE, in_deck(call.tp, &Card::IsAbleToGrave));
    default:
      return false;
  }
}

static void initial_effect(Card c) {
  c.AddCannotBeSpecialSummoned();

  Effect trigger = OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
                       .SetDescription(aux::Stringid(id, 0))
                       .SetProperty(EFFECT_FLAG_DELAY)
                       .SetCondition(condition)
                       .SetTarget(target)
                       .Register();

  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(note_tributes).SetLabelObject(trigger).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15792576
