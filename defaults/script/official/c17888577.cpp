// Ritual Summon the listed monster; its Level becomes the total of its Tributes' Levels. Once per
// turn: banish this card from your Graveyard, then target 1 Ritual Monster you control; send 1
// Ritual Monster with its Attribute or Type from your Deck to the Graveyard.
#include "card_script.h"

namespace c17888577 {

constexpr Passcode id = 17888577;
constexpr Passcode kRitualMonster = 34072799;

static bool ritfilter(Card c) { return c.IsCode(kRitualMonster); }

static void take_levels(const Call& call, const Group& materials, Card summoned) {
  SingleEffect(call.Handler(), EFFECT_CHANGE_LEVEL)
      .WhileIn(LOCATION_MZONE)
      .SetValue(materials.GetSum(&Card::GetLevel))
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(summoned);
}

static Query kindred(Player tp, Card monster) {
  return Own(tp, LOCATION_DECK).Where([monster](Card c) {
    return c.IsRitualMonster() && c.IsAbleToGrave() &&
           (c.IsAttribute(monster.GetAttribute()) || c.IsRace(monster.GetRace()));
  });
}

static bool tgtg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where([&](Card c) {
    return c.IsFaceup() && c.IsRitualMonster() && Duel::IsExistingMatchingCard(kindred(call.tp, c));
  });
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  step::Target(call.tp, HINTMSG_FACEUP, monsters);
  return step::Declare(call, CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_DECK));
}

static void tgop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Duel::SendtoGrave(step::Select(call.tp, HINTMSG_TOGRAVE, kindred(call.tp, tc)), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ritual::AddProcGreater(c, {.filter = ritfilter, .stage2 = take_levels});

  Ignition(c, LOCATION_GRAVE)
      .SetCategory(CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kRitualMonster},
          .fit_monster = {kRitualMonster}};
}

}  // namespace c17888577
