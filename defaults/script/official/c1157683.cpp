// Once per turn, you can use one of these effects; each only once per turn for you:
// - Target 1 Cyberdark Effect Monster you control: equip 1 Dragon or Machine monster from either
//   Graveyard to it. It gains 1000 ATK.
// - Send to the Graveyard 1 card in your Spell & Trap Zone that is equipped to a Machine monster:
//   destroy 1 card your opponent controls.
#include "card_script.h"

namespace c1157683 {

// Offers two options through a single quick effect whose behaviour is set at activation. The
// target function asks can_equip and can_destroy which options are open, then writes the chosen
// label, category, property and operation onto the effect, so that eqop or desop resolves it.
// Flags registered on the player close each option until the End Phase, whichever copy used it,
// while the count limit covers the effect itself.
constexpr Passcode id = 1157683;
// A second flag key, distinct from id, so that using one option leaves the other open.
constexpr Passcode kDestroyUsed = id + 1;
constexpr int kEquip = 1;
constexpr int kDestroy = 2;

static bool cyberdark(Card c) {
  return c.IsFaceup() && c.IsSetCard(SET_CYBERDARK) && c.IsType(TYPE_EFFECT);
}

static bool equippable(Card c) {
  return c.IsMonster() && c.IsRace(RACE_DRAGON | RACE_MACHINE) && !c.IsForbidden();
}

// A card that is not equipped to anything has no equip target and fails here.
static bool traded(Card c) {
  Card monster = c.GetEquipTarget();
  return monster && monster.IsRace(RACE_MACHINE) && c.IsAbleToGraveAsCost();
}

static Query hosts(Player tp) { return Own(tp, LOCATION_MZONE).Where(cyberdark); }

static bool can_equip(const Call& call) {
  return !Duel::HasFlagEffect(call.tp, id) && Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
         Duel::IsExistingTarget(hosts(call.tp)) &&
         Duel::IsExistingMatchingCard(Both(LOCATION_GRAVE).Where(equippable));
}

static bool can_destroy(const Call& call) {
  return !Duel::HasFlagEffect(call.tp, kDestroyUsed) &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_SZONE).Where(traded)) &&
         Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_ONFIELD) > 0;
}

static void eqop(const Call& call) {
  // The zone is counted again because it may have filled up since activation.
  if (!step::RelatedSelf(call) || Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Card monster = step::FaceupTarget(call);
  if (!monster) return;
  Card equip =
      step::SelectOne(call.tp, HINTMSG_EQUIP,
                      Both(LOCATION_GRAVE).Where(equippable).Where(aux::NecroValleyFilter()));
  if (!equip || !Duel::Equip(call.tp, equip, monster)) return;
  Card c = call.Handler();
  // The label object holds the monster chosen at activation, and the limit accepts no other card
  // as the equip target.
  SingleEffect(c, EFFECT_EQUIP_LIMIT)
      .SetValue([](Effect e, Card target) { return target == e.GetLabelObject<Card>(); })
      .SetLabelObject(monster)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(equip);
  EquipEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(1000)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(equip);
}

static void desop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_DESTROY, Opposing(call.tp, LOCATION_ONFIELD));
  if (!card) return;
  Duel::HintSelection(card);
  Duel::Destroy(card, REASON_EFFECT);
}

static bool target(const Call& call) {
  Effect e = call.e;
  // Only the equip option targets, so the label stored at activation decides whether a replacement
  // target can be legal.
  if (call.chkc) return e.GetLabel() == kEquip && hosts(call.tp).Matches(call.chkc);
  bool equip = can_equip(call), destroy = can_destroy(call);
  if (call.IsProbe()) return equip || destroy;
  std::vector<StringId> texts;
  if (equip) texts.push_back(aux::Stringid(id, 0));
  if (destroy) texts.push_back(aux::Stringid(id, 1));
  int option = Duel::SelectOption(call.tp, texts);
  // The answer is a position in texts, not a fixed option number. With both open, 0 is equip and 1
  // is destroy; with only destroy open, 0 means destroy, hence the test of equip.
  int chosen = equip && option == 0 ? kEquip : kDestroy;
  e.SetLabel(chosen);
  if (chosen == kEquip) {
    e.SetCategory(CATEGORY_EQUIP).SetProperty(EFFECT_FLAG_CARD_TARGET).SetOperation(eqop);
    step::Target(call.tp, HINTMSG_FACEUP, hosts(call.tp));
    Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
    Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, {.count = 1, .player = PLAYER_EITHER});
  } else {
    // Property and operation are overwritten because an earlier use may have left the equip
    // settings on this same effect.
    e.SetCategory(CATEGORY_DESTROY).SetProperty(EFFECT_FLAG_NONE).SetOperation(desop);
    Card sent =
        step::SelectOne(call.tp, HINTMSG_TOGRAVE, Own(call.tp, LOCATION_SZONE).Where(traded));
    // The card is sent as a cost during activation, whereas the card to destroy is picked in desop
    // without targeting.
    Duel::SendtoGrave(sent, REASON_COST);
    Duel::RegisterFlagEffect(call.tp, kDestroyUsed, RESET_PHASE | PHASE_END);
    Duel::SetOperationInfo(CATEGORY_DESTROY, CardsFrom(1, call.tp.Opponent(), LOCATION_ONFIELD));
  }
  return true;
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::SystemString(65))
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1)
      .SetTarget(target)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CYBERDARK}};
}

}  // namespace c1157683
