// 5 monsters. Must be Link Summoned. If Link Summoned with DARK, EARTH, WATER, FIRE and WIND
// monsters: destroy all the opponent's cards. Unaffected by other cards' effects, and cannot be
// destroyed by battle with monsters of those Attributes. In the opponent's End Phase: banish 5
// cards from your Graveyard face-down, or else send this card to the Graveyard.
#include <algorithm>

#include "card_script.h"

namespace c10669138 {

constexpr Passcode id = 10669138;
constexpr Attribute kFiveAttributes =
    ATTRIBUTE_DARK | ATTRIBUTE_WIND | ATTRIBUTE_FIRE | ATTRIBUTE_WATER | ATTRIBUTE_EARTH;
constexpr int kUpkeep = 5;

static bool is_of_the_five(Card c) { return c.IsAttribute(kFiveAttributes); }

// The label is what the material check found for the summon that had materials; a summon only
// treated as a Link Summon runs no check and leaves the label of an earlier one.
static bool descon(Effect e) {
  Card c = e.GetHandler();
  return c.IsLinkSummoned() && c.GetMaterialCount() > 0 && e.GetLabel() == 1;
}

static void matcheck(Effect e, Card c) {
  Group materials = c.GetMaterial().Filter(is_of_the_five);
  bool has_each = (materials.GetBitwiseOr([](Card m) { return m.GetAttribute(); }) &
                   kFiveAttributes) == kFiveAttributes;
  e.GetLabelObject<Effect>().SetLabel(materials.size() == 5 && has_each);
}

static Group banishable(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_GRAVE).Where(&Card::IsAbleToRemove));
}

static bool rmtg(const Call& call) {
  if (call.IsProbe()) return true;
  Group cards = banishable(call.tp);
  return step::Declare(call, CATEGORY_REMOVE,
                       {.cards = cards, .count = std::min(cards.size(), kUpkeep)});
}

static bool pay_upkeep(Player tp) {
  Group cards = banishable(tp);
  if (cards.size() < kUpkeep) return false;
  Group chosen = step::Select(tp, HINTMSG_REMOVE, cards, kUpkeep);
  return Duel::Remove(chosen, POS_FACEDOWN, REASON_EFFECT) == kUpkeep;
}

static void rmop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && !pay_upkeep(call.tp)) Duel::SendtoGrave(c, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.min = 5, .max = 5});

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::lnklimit)
      .Register();

  Effect wipe = OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
                    .SetProperty(EFFECT_FLAG_DELAY)
                    .SetCondition(descon)
                    .Does(action::DestroyAll(Theirs(LOCATION_ONFIELD)))
                    .Register();
  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetLabelObject(wipe).SetValue(matcheck).Register();

  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetValue([](Effect e, Effect te) { return te.GetOwner() != e.GetOwner(); })
      .Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetValue(aux::TargetBoolFunction(is_of_the_five))
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetCategory(CATEGORY_REMOVE)
      .SetCountLimit(1)
      .SetCondition([](const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); })
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10669138
