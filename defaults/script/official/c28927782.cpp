// Once per turn, you can target 1 face-up Dragunity card in your Spell & Trap Zone and Special
// Summon it in Defense Position, or target 1 face-up Dragunity monster you control and equip 1
// Dragunity monster from your Graveyard to it; for the rest of this turn you cannot Special Summon
// monsters, except Dragunity monsters.
#include "card_script.h"
#include "families/dragunity.h"

namespace c28927782 {

// At activation, target() works out which of two branches is open, lets the player pick one,
// stores the pick in the effect's label and targets a card for it. At resolution, operation()
// reads that label, so both must agree that 1 means summoning and 2 means equipping. The card to
// equip is not targeted: it is chosen from the Graveyard only at resolution.
constexpr Passcode id = 28927782;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static bool grave_piece(Card c) {
  return dragunity::IsMember(c) && c.IsMonster() && !c.IsForbidden();
}

static Query pieces(const Call& call) {
  return Own(call.tp, LOCATION_SZONE)
      .Where([](Card c) { return c.IsFaceup() && dragunity::IsMember(c); })
      .Where(step::Summonable(call, kInDefense));
}

// The Graveyard test sits inside the filter, so while no piece can be equipped, no monster counts
// as a target and the equip branch stays closed.
static Query bodies(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([tp = call.tp](Card c) {
    return c.IsFaceup() && dragunity::IsMember(c) &&
           Duel::IsExistingMatchingCard(Own(tp, LOCATION_GRAVE).Where(grave_piece));
  });
}

static bool target(const Call& call) {
  // A single candidate is judged only against the branch already stored in the label.
  if (call.chkc) {
    int option = call.e.GetLabel();
    if (option == 1) return step::CanTarget(call, pieces(call));
    if (option == 2) return step::CanTarget(call, bodies(call));
    return false;
  }
  // Each branch needs its own kind of room as well as a target. With no room to summon but a legal
  // equip, only the second option is enabled and the label becomes 2.
  bool summon = step::HasRoom(call.tp) && step::CanTarget(call, pieces(call));
  bool equip = dragunity::HasEquipRoom(call.tp) && step::CanTarget(call, bodies(call));
  if (call.IsProbe()) return summon || equip;
  int option =
      Duel::SelectEffect(call.tp, {{summon, aux::Stringid(id, 1)}, {equip, aux::Stringid(id, 2)}});
  call.e.SetLabel(option);
  if (option == 1) {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
    Group g = step::Target(call.tp, HINTMSG_SPSUMMON, pieces(call));
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(g));
  } else {
    call.e.SetCategory(CATEGORY_EQUIP);
    Group g = step::Target(call.tp, HINTMSG_FACEUP, bodies(call));
    Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(g, call.tp));
  }
  return true;
}

static void operation(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (call.e.GetLabel() == 1) {
    if (Card tc = step::RelatedTarget(call)) Duel::SpecialSummon(tc, call.tp, kInDefense);
  } else {
    // Room is tested again because it may have been used up since activation.
    if (!dragunity::HasEquipRoom(call.tp)) return;
    if (Card tc = step::FaceupTarget(call)) {
      Card piece = step::SelectOne(
          call.tp, HINTMSG_EQUIP,
          step::GraveGuarded(call, Own(call.tp, LOCATION_GRAVE).Where(grave_piece)));
      if (!piece || !Duel::Equip(call.tp, piece, tc)) return;
      dragunity::LimitTo(piece, tc);
    }
  }
  // The filter names the monsters that are barred, hence the negated membership test.
  step::LockSpecialSummons(
      call, [](Card c) { return !dragunity::IsMember(c); }, STRING_NONE, EFFECT_FLAG_OATH);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 3));
}

static void initial_effect(Card c) {
  Activation(c).SetCategory(CATEGORY_SPECIAL_SUMMON).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::SystemString(65))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRAGUNITY}};
}

}  // namespace c28927782
