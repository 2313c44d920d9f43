#include "grants.h"

#include <algorithm>
#include <utility>

#include "log.h"

namespace engine {
namespace {

// The real places, on either side, that hold all the cards in a field effect's target range.
Location PlacesInReach(Effect effect) {
  if (effect->flags & EFFECT_FLAG_IGNORE_RANGE) return LOCATION_ALL;
  auto places = static_cast<Location>(effect->own_range | effect->opposing_range);
  if (places & kSpellPlaces) places |= LOCATION_SZONE;
  if (places & kMonsterPlaces) places |= LOCATION_MZONE;
  return places;
}

Effect ModelOf(Effect giver) {
  const Effect* model = std::get_if<Effect>(&giver->label_object);
  return model ? *model : Effect();
}

// The grants that should hold now, still without their copies.
std::vector<Grant> DueGrants() {
  std::vector<Grant> due;
  Cards candidates;
  for (Effect giver : EffectsInForce(kGrantEffects)) {
    if (!ModelOf(giver)) continue;
    candidates.clear();
    CollectCandidates(giver, candidates);
    for (Card card : candidates) {
      if (Covers(giver, card) && !IsImmune(card, giver)) due.push_back({giver, card, {}});
    }
  }
  return due;
}

// A copy that has been reset fulfils nothing, so it is made anew.
bool Fulfils(const Grant& held, const Grant& due) {
  return held.giver == due.giver && held.receiver == due.receiver && held.copy &&
         !held.copy->deleted;
}

// This runs outside any callback of the giver, so a faulty model is reported here. It ends the
// grant.
Effect GiveCopy(const Grant& grant) {
  Effect copy = ModelOf(grant.giver).Clone();
  try {
    if (!grant.giver->deleted) Attach(copy, grant.receiver);
  } catch (const ScriptError& error) {
    ReportFault(copy, error);
    Remove(grant.giver);
  }
  return copy;
}

}  // namespace

void CollectCandidates(Effect effect, Cards& into) {
  if (effect->type & EFFECT_TYPE_FIELD) {
    if (!IsStanding(effect)) return;
    const Location places = PlacesInReach(effect);
    for (CardState& card : game().cards) {
      if (card.place.location & places) into.emplace_back(&card);
    }
    return;
  }
  Card source = SourceOf(effect);
  if (!source) return;
  if (effect->type & EFFECT_TYPE_TARGET) {
    into.insert(into.end(), source->card_targets.begin(), source->card_targets.end());
  } else if (effect->type & EFFECT_TYPE_EQUIP) {
    if (source->equip_target) into.push_back(source->equip_target);
  } else {
    into.push_back(source);
  }
}

bool RefreshGrants() {
  std::vector<Grant>& held = game().grants;
  if (held.empty() && game().index[kGrantEffects].empty()) return false;
  std::vector<Grant> due = DueGrants();
  if (std::equal(held.begin(), held.end(), due.begin(), due.end(), Fulfils)) return false;

  std::vector<Grant> ended = std::exchange(held, {});
  for (Grant& grant : due) {
    auto kept = std::find_if(ended.begin(), ended.end(),
                             [&](const Grant& old) { return Fulfils(old, grant); });
    if (kept != ended.end()) {
      grant.copy = kept->copy;
      ended.erase(kept);
    } else {
      grant.copy = GiveCopy(grant);
    }
    held.push_back(grant);
  }
  for (const Grant& grant : ended) grant.copy.Reset();
  return true;
}

}  // namespace engine
