// What happens to a Spell or Trap card from its activation to the end of the chain.
#include <algorithm>
#include <utility>

#include "activation_rules.h"
#include "chain_links.h"
#include "choices.h"
#include "game.h"
#include "positions.h"
#include "zones.h"

namespace engine {
namespace {

constexpr CardType kLastingTypes = TYPE_CONTINUOUS | TYPE_FIELD | TYPE_EQUIP | TYPE_PENDULUM;

Effect ChoosePermission(Player player, const Effects& permissions) {
  Effects distinct;
  std::vector<StringId> descriptions;
  for (Effect permission : permissions) {
    if (Contains(descriptions, permission->description)) continue;
    distinct.push_back(permission);
    descriptions.push_back(permission->description);
  }
  return distinct[distinct.size() == 1 ? 0 : Duel::SelectOption(player, descriptions)];
}

void UsePermission(Card card, Player player) {
  std::optional<Effects> permissions = PermissionsFor(card, player);
  if (!permissions || permissions->empty()) return;
  Effect permission = ChoosePermission(player, *permissions);
  permission.UseCountLimit(player);
  ValueOf(permission, card);  // how the card learns which permission was used
}

void BringFromHand(Effect effect, Player player, const Event& event) {
  Card card = effect.GetHandler();
  Location row = RowOf(card);
  if (row == LOCATION_FZONE) VacateFieldZone(player);
  int sequence = row == LOCATION_FZONE
                     ? kFieldZone
                     : ChooseZone(player, player, row, card, ZonesAllowed(effect, player, event));
  if (sequence < 0 || Duel::GetFieldCard(player, LOCATION_SZONE, sequence)) return;
  NoteWriteTo(card);
  card->cause = {REASON_RULE, player, effect, {}};
  Relocate(card, {player, LOCATION_SZONE, sequence, POS_FACEUP, row == LOCATION_PZONE});
  NoteWriteTo(card);
  card->status |= STATUS_ACT_FROM_HAND;
}

bool IsFaceupInRow(Card card) { return card->place.location == LOCATION_SZONE && card.IsFaceup(); }

ActivatedCard& EntryOf(Card card) {
  std::vector<ActivatedCard>& entries = game().chain.activated_cards;
  for (ActivatedCard& entry : entries) {
    if (entry.card == card && entry.real_field_id == card->real_field_id) return entry;
  }
  return entries.emplace_back(ActivatedCard{card, card->real_field_id});
}

bool RemainsBeyondTheChain(Card card) {
  Effects holds = EffectsOn(card, EFFECT_REMAIN_FIELD);
  return std::any_of(holds.begin(), holds.end(),
                     [](Effect hold) { return !(hold->reset & RESET_CHAIN); });
}

bool IsSpent(const ActivatedCard& entry) {
  Card card = entry.card;
  // A card that left its zone and came back while the chain resolved is a new card, which was not
  // activated.
  if (card->real_field_id != entry.real_field_id) return false;
  if (!IsFaceupInRow(card) || card->equip_target) return false;
  if (card->status & STATUS_LEAVE_CONFIRMED) return true;
  if (!(card->status & STATUS_CHAINING) || RemainsBeyondTheChain(card)) return false;
  // An Equip Spell that found no monster goes even if it kept itself for an effect that was
  // negated; any other card goes unless it was kept or lasts by its kind.
  if (card->printed.type & TYPE_EQUIP) return true;
  return !entry.kept && !(card->printed.type & kLastingTypes);
}

}  // namespace

void PlaceActivatedCard(Effect effect, Player player, const Event& event) {
  Card card = effect.GetHandler();
  UsePermission(card, player);
  if (card->place.location == LOCATION_HAND) {
    BringFromHand(effect, player, event);
  } else if (card->place.location == LOCATION_SZONE) {
    TurnFaceUp(card, POS_FACEUP);
  }
  NoteWriteTo(card);
  card->status &= ~STATUS_EFFECT_ENABLED;
}

void NoteActivatedCard(ChainLink& link) {
  Card card = link.card;
  if (!IsFaceupInRow(card) || !IsRelated(card, link.info.chain_id)) return;
  link.needs_its_card = card->printed.type & kLastingTypes;
  EntryOf(card);
}

// Until its link resolves, an activated card may still be taken back to the hand or the Deck;
// from then on, one that nothing keeps is bound for the Graveyard when the chain ends.
void NoteResolvedCard(const ChainLink& link) {
  Card card = link.card;
  if (link.needs_its_card || !IsFaceupInRow(card) || !IsRelated(card, link.info.chain_id)) return;
  if (EntryOf(card).kept || FirstEffectOn(card, EFFECT_REMAIN_FIELD)) return;
  ConfirmLeaving(card);
}

void ConfirmLeaving(Card card) {
  if (!IsFaceupInRow(card)) return;
  NoteWriteTo(card);
  card->status |= STATUS_LEAVE_CONFIRMED;
  EntryOf(card).kept = false;
}

void SendAwaySpentCards() {
  if (game().chain.activated_cards.empty()) return;
  const std::vector<ActivatedCard> entries = std::exchange(game().chain.activated_cards, {});
  Group spent;
  for (const ActivatedCard& entry : entries) {
    if (IsSpent(entry)) spent.AddCard(entry.card);
  }
  if (!spent.empty()) {
    Acting by_rule({}, PLAYER_NONE);
    Duel::SendtoGrave(spent, REASON_RULE);
  }
  for (const ActivatedCard& entry : entries) {
    NoteWriteTo(entry.card);
    entry.card->status &= ~(STATUS_LEAVE_CONFIRMED | STATUS_ACTIVATE_DISABLED);
  }
}

}  // namespace engine

using namespace engine;

void Card::CancelToGrave(bool cancel) const {
  game().NoteChange();
  if (!cancel) return ConfirmLeaving(*this);
  if ((*this)->place.location != LOCATION_SZONE) return;
  NoteWriteTo(*this);
  (*this)->status &= ~STATUS_LEAVE_CONFIRMED;
  EntryOf(*this).kept = true;
}
