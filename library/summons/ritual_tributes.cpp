#include "ritual_tributes.h"

#include <algorithm>
#include <climits>

#include "makers.h"
#include "materials.h"
#include "procedure_codes.h"

namespace Ritual {
namespace {

constexpr Location kGrantablePlaces = LOCATION_GRAVE | LOCATION_EXTRA;

int TotalFor(Card monster, const Options& options) {
  if (options.lvfunc) return static_cast<int>((*options.lvfunc)(monster));
  return options.lv ? options.lv : monster.GetLevel();
}

Verdict operator&(Verdict a, Verdict b) { return {a.ok && b.ok, a.hopeless || b.hopeless}; }

}  // namespace

Pool::Pool(const Call& call, const Options& options) {
  auto allowed = [&](Card card) {
    return options.matfilter(card, call) && !card.IsImmuneToEffect(call.e);
  };
  cards = Duel::GetMatchingGroup(Own(call.tp, LOCATION_HAND | LOCATION_MZONE).Where([&](Card card) {
    return card.IsMonster() && card.IsReleasableByEffect() && allowed(card);
  }));
  if (options.extrafil) cards.Merge(options.extrafil(call).Filter(allowed));

  granted = Duel::GetFieldGroup(call.tp, kGrantablePlaces)
                .Merge(Duel::GetOverlayGroup(call.tp, Side::You))
                .Match([&](Card card) {
                  return card.IsHasEffect(EFFECT_EXTRA_RITUAL_MATERIAL) &&
                         !cards.IsContains(card) && allowed(card) &&
                         (!card.IsLocation(LOCATION_GRAVE) || card.IsAbleToRemove(call.tp));
                });
}

Tributes::Tributes(const Call& call, const Options& options, const Pool& pool, Card monster)
    : call_(call), options_(options), monster_(monster), needed_(TotalFor(monster, options)) {
  for (Card card : pool.cards) Consider(card, {});
  for (Card card : pool.granted) {
    if (Effect grant = material::GrantFor(card, EFFECT_EXTRA_RITUAL_MATERIAL, monster, call.tp)) {
      Consider(card, grant);
    }
  }
}

void Tributes::Consider(Card card, Effect grant) {
  if (card == monster_ || !monster_.GetMetatable().mat_filter(card) ||
      !card.IsCanBeRitualMaterial(monster_, call_.tp)) {
    return;
  }
  int value = options_.requirementfunc ? static_cast<int>((*options_.requirementfunc)(card))
                                       : card.GetLevel();
  bool whole = material::GrantFor(card, kWholeRitualTribute, monster_, call_.tp) != Effect();
  if (value <= 0 && !whole) return;
  candidates_.push_back({card, std::max(value, 0), whole, grant});
  cards_.AddCard(card);
}

const Tributes::Candidate* Tributes::Find(Card card) const {
  auto found = std::ranges::find(candidates_, card, &Candidate::card);
  return found == candidates_.end() ? nullptr : &*found;
}

std::vector<Effect> Tributes::GrantsBehind(const Group& chosen) const {
  std::vector<Effect> grants;
  for (const Candidate& candidate : candidates_) {
    if (candidate.grant && chosen.IsContains(candidate.card) &&
        std::ranges::find(grants, candidate.grant) == grants.end()) {
      grants.push_back(candidate.grant);
    }
  }
  return grants;
}

// Spares the search the pools that have no subset with the right total, on which it is slowest.
bool Tributes::CanReachTotal() const {
  std::int64_t sum = 0;
  for (const Candidate& candidate : candidates_) {
    if (candidate.whole) return true;
    sum += candidate.value;
  }
  if (sum < needed_) return false;
  if (options_.lvtype == RITPROC_GREATER) return true;
  std::vector<bool> reachable(needed_ + 1);
  reachable[0] = true;
  for (const Candidate& candidate : candidates_) {
    for (int total = needed_; total >= candidate.value; --total) {
      if (reachable[total - candidate.value]) reachable[total] = true;
    }
  }
  return reachable[needed_];
}

Verdict Tributes::JudgeTotal(const Group& chosen) const {
  std::int64_t sum = 0;
  int least = INT_MAX;
  for (Card card : chosen) {
    const Candidate* candidate = Find(card);
    if (!candidate) return {false, true};
    if (candidate->whole && chosen.size() == 1) return true;
    sum += candidate->value;
    least = std::min(least, candidate->value);
  }
  bool too_much = options_.lvtype == RITPROC_EQUAL ? sum > needed_ : sum - least >= needed_;
  bool spoilt = too_much || least == 0;
  return {sum >= needed_ && !spoilt, spoilt};
}

Verdict Tributes::Judge(const Group& chosen) const {
  Verdict verdict = JudgeTotal(chosen);
  if (verdict.hopeless) return verdict;
  for (Effect grant : GrantsBehind(chosen)) {
    Callback allows = grant.GetOperation();
    if (allows && !allows(grant, chosen, monster_)) return {false, true};
  }
  if (const auto& own_check = monster_.GetMetatable().ritual_custom_check) {
    verdict = verdict & own_check(call_.e, call_.tp, chosen, monster_);
  }
  if (options_.forcedselection) {
    verdict = verdict & options_.forcedselection(call_, chosen, monster_);
  }
  return {verdict.ok && material::LeavesZone(chosen, monster_, call_.tp), verdict.hopeless};
}

Pick Tributes::MakePick() const {
  return {.max = cards_.size(),
          .check = [this](const Group& chosen) { return Judge(chosen); },
          .required = aux::GetMustBeMaterialGroup(call_.tp, REASON_RITUAL, monster_),
          .hint = HINTMSG_RELEASE};
}

bool Tributes::IsPossible() const {
  return needed_ > 0 && CanReachTotal() && material::LeavesZone(cards_, monster_, call_.tp) &&
         aux::CanSelectGroup(cards_, MakePick());
}

Group Tributes::Select() const { return aux::SelectUnselectGroup(call_.tp, cards_, MakePick()); }

void Tributes::UseGrants(const Group& chosen) const {
  for (Effect grant : GrantsBehind(chosen)) {
    if (!grant.IsHasProperty(EFFECT_FLAG_COUNT_LIMIT)) continue;
    grant.UseCountLimit(call_.tp);
    Duel::RegisterFlagEffect(call_.tp, grant.GetOwner().GetOriginalCode(), RESET_PHASE | PHASE_END);
  }
}

Effect AddWholeLevelTribute(Card c, Filter monsters) {
  return SingleEffect(c, kWholeRitualTribute)
      .SetValue([monsters](Effect, Card monster) { return monsters(monster); })
      .Register();
}

}  // namespace Ritual

bool Card::IsCanBeRitualMaterial(Card ritual, Player player) const {
  return material::IsAllowed(*this, EFFECT_NONE, {ritual, SUMMON_TYPE_RITUAL, player});
}

void Duel::ReleaseRitualMaterial(const Group& materials) {
  constexpr Reason kReason = REASON_EFFECT | REASON_MATERIAL | REASON_RITUAL;
  auto in = [&](Location places) {
    return materials.Filter([places](Card card) { return card.IsLocation(places); });
  };
  Group tributed = in(LOCATION_HAND | LOCATION_ONFIELD);
  Group banished = in(LOCATION_GRAVE);
  Group sent = materials - tributed - banished;
  if (!tributed.empty()) Release(tributed, kReason);
  if (!banished.empty()) Remove(banished, POS_FACEUP, kReason);
  if (!sent.empty()) SendtoGrave(sent, kReason);
}
