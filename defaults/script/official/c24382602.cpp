// You can Normal Summon 1 Level 1 LIGHT Tuner in addition to your Normal Summon or Set. Once per
// turn: you can target 1 face-up monster you control; send 1 Normal Monster from your hand or Deck
// to the Graveyard, and if you do, the target gains ATK and DEF equal to that monster's Level x
// 100 until the end of this turn. You can banish this card from your Graveyard; add 1 listed card
// from your Deck to your hand.
#include "card_script.h"

namespace c24382602 {

constexpr Passcode id = 24382602;
constexpr Passcode kSearched = 17655904;

static bool extra_summon(Effect, Card c) {
  return c.IsLevel(1) && c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsType(TYPE_TUNER);
}

static Query normals(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_DECK).Where([](Card c) {
    return c.IsType(TYPE_NORMAL) && c.IsMonster() && c.IsAbleToGrave();
  });
}

static bool atktg(const Call& call) {
  Query mine = Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  if (call.chkc) return step::CanTarget(call, mine);
  if (call.IsProbe()) {
    return step::CanTarget(call, mine) && Duel::IsExistingMatchingCard(normals(call.tp));
  }
  Group target = step::Target(call.tp, HINTMSG_ATKDEF, mine);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE, {.cards = target, .count = 1, .param = 100});
  Duel::SetOperationInfo(CATEGORY_DEFCHANGE, {.cards = target, .count = 1, .param = 100});
  return true;
}

static void atkop(const Call& call) {
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, normals(call.tp));
  if (!sent || Duel::SendtoGrave(sent, REASON_EFFECT) == 0 || !sent.IsLocation(LOCATION_GRAVE)) {
    return;
  }
  Card target = step::FaceupTarget(call);
  if (!target) return;
  int gain = sent.GetLevel() * 100;
  for (Code code : {EFFECT_UPDATE_ATTACK, EFFECT_UPDATE_DEFENSE}) {
    step::Give(call.Handler(), target, code, gain, RESETS_STANDARD_PHASE_END,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsCode(kSearched) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searched(call));
  return step::Declare(call, CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static void initial_effect(Card c) {
  Activation(c).Register();
  FieldEffect(c, LOCATION_FZONE, EFFECT_EXTRA_SUMMON_COUNT)
      .SetDescription(aux::Stringid(id, 0))
      .SetTargetRange(LOCATION_HAND | LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(extra_summon)
      .Register();
  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCost(Cost::SelfBanish)
      .Does(action::Search(searched))
      .SetTarget(thtg)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kSearched}}; }

}  // namespace c24382602
