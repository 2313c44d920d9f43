#include "synchro_summon.h"

#include <algorithm>

#include "callbacks_run.h"
#include "gathering.h"
#include "makers.h"

namespace {

using gathering::Attempt;
using gathering::Permits;

// The value of an EFFECT_HAND_SYNCHRO may put marks of this code on the card that it admits. Their
// targets, `(Effect, Card admitted, Group other_materials)`, must then accept the selection.
constexpr EffectCode kHandMark = EFFECT_HAND_SYNCHRO + EFFECT_SYNCHRO_CHECK;

// Leave to use a card from the hand, given by a monster on the field that is used with it.
struct Invitation {
  Card host;
  std::vector<Effect> marks;
};

struct Candidate {
  Card card;
  int levels = 0;  // a second one above bit 16
  bool as_tuner = false;
  bool as_other = false;
  Effect own_leave = {};                     // its EFFECT_SYNCHRO_MAT_FROM_HAND
  std::vector<Invitation> invitations = {};  // it needs one of these, if there are any
};

// Card::IsCanBeSynchroMaterial, telling whether it found an effect that may keep the card out.
bool MayServe(Card card, const AsMaterial& as, bool& found) {
  return card.IsMonster() && (card.HasLevel() || card.IsHasEffect(EFFECT_SYNCHRO_LEVEL)) &&
         material::IsAllowed(card, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL, as, found);
}

// What a card is as a Synchro Material of the player's monsters, as worked out for one of them
// while the legal moves are listed with no script asked and no effect found whose value could tell
// one monster from another. The monsters asked after it in the listing take it, for as long as the
// listing mark stays the same.
struct Known {
  Card card;
  std::optional<bool> material;  // whether it may serve at all
  std::optional<bool> tuner;     // whether it counts as a Tuner
  std::optional<int> levels;     // its Synchro Levels
  std::optional<bool> offered;   // the opponent's: whether it has leave to be material
  std::optional<bool> host;      // whether it brings a material from the hand with it
};

// What the face-up monsters on the field were found to give any Synchro monster of the player's,
// as a whole, once each of them was known (see KnownToFindNothing).
struct FieldKnown {
  bool without_tuner = false;  // none of them is a Tuner or brings a material from the hand
  bool levels_known = false;   // nothing forces a material, and their Synchro Levels are known...
  gathering::Totals levels;    // ...and reach these totals, each left out or counted at one
};

struct KnownInListing {
  Duel::ListingMark mark;
  Player player;
  std::vector<Known> cards;
  bool hand_shut = false;  // no card in the hand has leave of its own to be material
  std::optional<FieldKnown> field;
  std::optional<gathering::FaceUpMonsters> monsters;  // as the first monster found them

  // What is kept for the card: nothing at all if it has not been looked at.
  const Known& Of(Card card) const {
    static const Known kNothing;
    auto at = std::ranges::find(cards, card, &Known::card);
    return at != cards.end() ? *at : kNothing;
  }
};

class Synchronizer {
 public:
  // Asked only whether the summon is possible, it looks no further where what earlier monsters of
  // the listing worked out already shows that no Tuner can be found.
  Synchronizer(const Attempt& attempt, const Synchro::Materials& wanted, bool asked_if_possible)
      : attempt_(attempt), as_(attempt.as), wanted_(wanted) {
    // Only a procedure asked by the listing itself keeps what it works out, as none of the
    // properties that it reads is then being worked out.
    if (Duel::GetCallbacksRun().running == 1) {
      if (const Duel::ListingMark mark = Duel::GetListingMark()) {
        known_ = &Duel::State<KnownInListing>();
        Renew(mark);
      }
    }
    const bool on_field_alone = !attempt.options.pool && attempt.options.required.empty();
    // Where the field is known to hold no Tuner for it, the monster's Level is not asked.
    if (known_ && on_field_alone && asked_if_possible && KnownFieldLacksTuner()) return;
    const std::uint64_t asked = Duel::GetCallbacksRun().count;
    level_ = as_.summoned.GetLevel();
    // A script asked for the Level may have renewed what the listing keeps.
    if (known_ && Duel::GetCallbacksRun().count != asked) Renew(Duel::GetListingMark());
    if (known_ && on_field_alone) {
      if (asked_if_possible && KnownFieldGivesNothing()) return;
      // The player's face-up monsters and the opponent's, as ForEachOnField finds them.
      const gathering::FaceUpMonsters monsters = MonstersOnField();
      if (asked_if_possible && KnownToFindNothing(monsters)) return;
      for (Card card : monsters.own) {
        if (card != as_.summoned) Consider({card});
      }
      for (Card card : monsters.opposing) {
        if (IsOffered(card)) Consider({card});
      }
    } else {
      attempt.ForEachOnField([this](Card card) {
        if (!card.IsOnField() || card.IsControler(as_.player) || IsOffered(card)) Consider({card});
      });
    }
    if (!attempt.options.pool) ConsiderHand();
  }

  bool IsPossible() const {
    // A Tuner among the candidates makes the pool.
    return std::ranges::any_of(candidates_, &Candidate::as_tuner) &&
           attempt_.CanGather(*pool_, Rule(), !LevelsCanAddUp());
  }

  Group Choose() const {
    Group materials = attempt_.Gather(pool_ ? *pool_ : Group(), Rule());
    for (Card card : materials) {
      if (Effect leave = Find(card).own_leave) leave.UseCountLimit(as_.player);
    }
    return materials;
  }

 private:
  void Consider(Candidate candidate) {
    Card card = candidate.card;
    if (!IsMaterial(card)) return;
    bool tuner = IsTuner(card);
    candidate.as_tuner = (tuner && wanted_.tuner(card, as_)) ||
                         (wanted_.tuner_substitute && wanted_.tuner_substitute(card, as_));
    candidate.as_other = wanted_.others(card, as_);
    if (!candidate.as_tuner && !candidate.as_other) return;
    candidate.levels = SynchroLevels(card);
    if (candidates_.empty()) {
      candidates_.reserve(4);  // room for most at once
      pool_.emplace();
    }
    candidates_.push_back(std::move(candidate));
    pool_->AddCard(card);
  }

  // Whether what earlier monsters of this listing worked out, with no script asked, shows that no
  // materials can be found, whichever of the cards the monster's filters admit. Each holds only
  // where no card in the hand has leave of its own and each of the monsters on the field is kept
  // out, is the opponent's with no leave to be material, or may serve and brings nothing from the
  // hand; then either
  // - none of them is a Tuner and the monster takes no stand-in for one: filters can only narrow
  //   the Tuners down, never make one; or
  // - nothing forces a material on the player, each is known to count as a Tuner or not at known
  //   Synchro Levels, and none of those add up to the monster's Level: the search would then ask
  //   no script, as it looks at the Levels first.
  // Nothing is worked out here, and no filter of the monster is asked. It reads what the listing
  // kept as it was when this procedure was asked, before anything ran. Where the monsters were
  // all known, what they give as a whole is kept for the monsters asked after this one.
  bool KnownToFindNothing(const gathering::FaceUpMonsters& monsters) const {
    KnownInListing& listing = *known_;
    if (!listing.hand_shut) return false;
    FieldKnown field = {.without_tuner = true, .levels_known = monsters.forcing_nothing};
    int count = 0;
    const auto add = [&](const Known& known) {
      if (known.material == false) return true;
      if (known.material != true || !known.tuner || !known.levels || known.host != false) {
        return false;
      }
      field.levels.AddOrLeaveOut(*known.levels & 0xffff, *known.levels >> 16);
      return ++count <= kMostSurelySearched;
    };
    bool summoned_among = false;
    for (Card card : monsters.own) {
      if (card == as_.summoned) {
        summoned_among = true;
        continue;
      }
      const Known& known = listing.Of(card);
      if (known.material == false) continue;
      field.without_tuner = field.without_tuner && known.material == true && known.tuner == false &&
                            known.host == false;
      field.levels_known = field.levels_known && add(known);
      if (!field.without_tuner && !field.levels_known) return false;
    }
    for (Card card : monsters.opposing) {
      const Known& known = listing.Of(card);
      if (known.offered == false) continue;
      field.without_tuner = false;
      field.levels_known = field.levels_known && known.offered == true && add(known);
      if (!field.levels_known) return false;
    }
    if (!summoned_among) listing.field = field;
    return GivesNothing(field);
  }

  // Whether what the monsters on the field were found to give as a whole, kept by an earlier
  // monster of this listing, shows that no materials can be found, as above. The monster itself
  // lies in the Extra Deck, apart from them.
  bool KnownFieldGivesNothing() const {
    return known_->field && as_.summoned.IsLocation(LOCATION_EXTRA) && GivesNothing(*known_->field);
  }

  // The same, for the want of a Tuner alone, which needs no look at the monster's Level.
  bool KnownFieldLacksTuner() const {
    return known_->field && known_->field->without_tuner && !wanted_.tuner_substitute &&
           as_.summoned.IsLocation(LOCATION_EXTRA);
  }

  bool GivesNothing(const FieldKnown& field) const {
    return (field.without_tuner && !wanted_.tuner_substitute) ||
           (field.levels_known && !field.levels.Has(level_));
  }

  // What gathering::MonstersOnField finds, as an earlier monster of this listing found it: the
  // very lists that the procedures share while the mark stays the same. Whether nothing forces a
  // material is asked again until it is known, as a search may find that out meanwhile.
  gathering::FaceUpMonsters MonstersOnField() const {
    std::optional<gathering::FaceUpMonsters>& kept = known_->monsters;
    if (!kept) {
      kept = gathering::MonstersOnField(as_.player);
    } else if (!kept->forcing_nothing) {
      kept->forcing_nothing = gathering::KnownToForceNothing(as_.player);
    }
    return *kept;
  }

  // Starts what is kept anew when the listing mark or the player is not the one it was kept for.
  void Renew(const Duel::ListingMark& mark) const {
    if (known_->mark != mark || known_->player != as_.player) {
      known_->mark = mark;
      known_->player = as_.player;
      known_->cards.clear();
      known_->hand_shut = false;
      known_->field.reset();
      known_->monsters.reset();
    }
  }

  // What earlier monsters of this listing worked out; null when none may be kept.
  KnownInListing* Listing() const {
    if (!known_) return nullptr;
    Renew(Duel::GetListingMark());
    return known_;
  }

  // What an earlier monster of this listing worked out for the card; null when none may be kept.
  Known* KnownOf(Card card) const {
    if (!Listing()) return nullptr;
    auto at = std::ranges::find(known_->cards, card, &Known::card);
    if (at != known_->cards.end()) return &*at;
    return &known_->cards.emplace_back(Known{.card = card});
  }

  // Works out one thing about the card, or takes it from an earlier monster. `work` tells whether
  // it found an effect whose value may depend on the monster; only what no script had a say in and
  // no such effect decided is kept.
  template <class T, class F>
  T Recall(Card card, std::optional<T> Known::*kept, F work) const {
    Known* known = KnownOf(card);
    if (known && known->*kept) return *(known->*kept);
    const std::uint64_t asked = Duel::GetCallbacksRun().count;
    bool found = false;
    const T value = work(found);
    if (known && !found && Duel::GetCallbacksRun().count == asked) known->*kept = value;
    return value;
  }

  // An opponent's monster is a candidate by an effect of its own, whose value may look at the
  // monster.
  bool IsOffered(Card card) const {
    return Recall(card, &Known::offered,
                  [&](bool& found) { return Permits(card, EFFECT_SYNCHRO_MATERIAL, as_, found); });
  }

  bool IsHost(Card card) const {
    return Recall(card, &Known::host,
                  [&](bool&) { return static_cast<bool>(card.IsHasEffect(EFFECT_HAND_SYNCHRO)); });
  }

  bool IsMaterial(Card card) const {
    return Recall(card, &Known::material, [&](bool& found) { return MayServe(card, as_, found); });
  }

  bool IsTuner(Card card) const {
    return Recall(card, &Known::tuner, [&](bool& found) {
      return card.IsType(TYPE_TUNER, as_) || Permits(card, EFFECT_CAN_BE_TUNER, as_, found);
    });
  }

  // A Synchro Level that depends on the monster is a function's, which runs as a callback.
  int SynchroLevels(Card card) const {
    return Recall(card, &Known::levels, [&](bool&) { return card.GetSynchroLevel(as_.summoned); });
  }

  void ConsiderHand() {
    std::vector<Card> hosts;
    for (const Candidate& candidate : candidates_) {
      if (candidate.card.IsOnField() && IsHost(candidate.card)) hosts.push_back(candidate.card);
    }
    // With no host, only a card's own leave admits it, and an earlier monster of this listing
    // found that none has any, asking no script: the hand would give nothing and ask nothing.
    if (hosts.empty()) {
      if (const KnownInListing* listing = Listing(); listing && listing->hand_shut) return;
    }
    // Whether no card in the hand has leave of its own, which holds for every monster.
    const std::uint64_t asked = Duel::GetCallbacksRun().count;
    bool shut = true;
    for (Card card : gathering::ListIn(as_.player, LOCATION_HAND, LOCATION_NONE, false)) {
      if (pool_ && pool_->IsContains(card)) {
        shut = false;  // not looked at
        continue;
      }
      Candidate candidate = {.card = card, .own_leave = OwnLeave(card, shut)};
      if (!candidate.own_leave) candidate.invitations = Invitations(hosts, card);
      if (candidate.own_leave || !candidate.invitations.empty()) Consider(std::move(candidate));
    }
    if (shut && Duel::GetCallbacksRun().count == asked) {
      if (KnownInListing* listing = Listing()) listing->hand_shut = true;
    }
  }

  // `shut` turns false when the card has any such effect.
  Effect OwnLeave(Card card, bool& shut) const {
    const std::vector<Effect> leaves = card.GetCardEffect(EFFECT_SYNCHRO_MAT_FROM_HAND);
    if (!leaves.empty()) shut = false;
    for (Effect leave : leaves) {
      Callback value = leave.GetValue();
      if (!leave.CheckCountLimit(as_.player)) continue;
      if (!value || value(leave, card, as_.summoned)) return leave;
    }
    return {};
  }

  // The marks are taken off again at once, or every probe would leave one more.
  std::vector<Invitation> Invitations(const std::vector<Card>& hosts, Card card) const {
    std::vector<Invitation> invitations;
    for (Card host : hosts) {
      for (Effect effect : host.GetCardEffect(EFFECT_HAND_SYNCHRO)) {
        if (!effect.GetValue()(effect, card, as_.summoned)) continue;
        invitations.push_back({host, card.GetCardEffect(kHandMark)});
        for (Effect mark : invitations.back().marks) mark.Reset();
      }
    }
    return invitations;
  }

  const Candidate& Find(Card card) const {
    return *std::ranges::find(candidates_, card, &Candidate::card);
  }

  // Whether some of the candidates, each at one of its Synchro Levels, could add up to the
  // monster's Level. Where none can, no selection of them passes Judge, which then asks no script,
  // as it looks at the Levels first.
  bool LevelsCanAddUp() const {
    if (candidates_.size() > kMostSurelySearched) return true;
    gathering::Totals levels;
    for (const Candidate& candidate : candidates_) {
      levels.AddOrLeaveOut(candidate.levels & 0xffff, candidate.levels >> 16);
    }
    return levels.Has(level_);
  }

  Pick Rule() const {
    return {.min = wanted_.min_tuners + wanted_.min_others,
            .max = wanted_.max_tuners + wanted_.max_others,
            .check = [this](const Group& materials) { return Judge(materials); },
            .hint = HINTMSG_SMATERIAL};
  }

  Verdict Judge(const Group& materials) const {
    gathering::Totals levels;
    int only_tuners = 0, only_others = 0;
    for (Card card : materials) {
      const Candidate& candidate = Find(card);
      levels.Add(candidate.levels & 0xffff, candidate.levels >> 16);
      only_tuners += !candidate.as_other;
      only_others += !candidate.as_tuner;
    }
    if (only_tuners > wanted_.max_tuners || only_others > wanted_.max_others) return {false, true};

    int count = materials.size();
    int fewest_tuners = std::max({only_tuners, wanted_.min_tuners, count - wanted_.max_others});
    int most_tuners =
        std::min({count - only_others, wanted_.max_tuners, count - wanted_.min_others});
    bool ok = levels.Has(level_) && fewest_tuners <= most_tuners && HasRequired(materials) &&
              AcceptEachOther(materials) && HaveHosts(materials, 0, materials);
    return {ok, !levels.HasBelow(level_)};
  }

  bool HasRequired(const Group& materials) const {
    return !wanted_.required ||
           materials.IsExists([this](Card card) { return wanted_.required(card, as_); });
  }

  bool AcceptEachOther(const Group& materials) const {
    for (Card card : materials) {
      for (Effect restriction : card.GetCardEffect(EFFECT_SYNCHRO_MAT_RESTRICTION)) {
        for (Card other : materials) {
          if (other != card && !restriction.GetValue()(restriction, other)) return false;
        }
      }
      for (Effect custom : card.GetCardEffect(EFFECT_SYNCHRO_MATERIAL_CUSTOM)) {
        if (!custom.GetOperation()(custom, materials.Clone(), as_.summoned, as_.player)) {
          return false;
        }
      }
    }
    return true;
  }

  // Whether each invited material from `index` on can have a host of its own.
  bool HaveHosts(const Group& materials, int index, const Group& free_hosts) const {
    if (index == materials.size()) return true;
    const Candidate& guest = Find(materials[index]);
    if (guest.invitations.empty()) return HaveHosts(materials, index + 1, free_hosts);
    auto accepts = [&](Effect mark) {
      Callback target = mark.GetTarget();
      return !target || target(mark, guest.card, materials - guest.card);
    };
    return std::ranges::any_of(guest.invitations, [&](const Invitation& invitation) {
      return free_hosts.IsContains(invitation.host) &&
             std::ranges::all_of(invitation.marks, accepts) &&
             HaveHosts(materials, index + 1, free_hosts - invitation.host);
    });
  }

  // A pool of more than this many cards is searched all the same, since the search may give up on
  // it as too large before it has tried every selection.
  static constexpr int kMostSurelySearched = 15;

  const Attempt& attempt_;
  const AsMaterial& as_;
  const Synchro::Materials& wanted_;
  int level_ = 0;  // the monster's, unless no Tuner can be found for it
  std::vector<Candidate> candidates_;
  std::optional<Group> pool_;  // their cards, made with the first
  KnownInListing* known_ = nullptr;
};

}  // namespace

MaterialFilter Synchro::NonTuner(MaterialFilter filter) {
  return [filter](Card c, const AsMaterial& as) {
    return (!c.IsType(TYPE_TUNER, as) || Permits(c, EFFECT_NONTUNER, as)) && filter(c, as);
  };
}

Effect Synchro::AddProcedure(Card c, const Materials& materials) {
  return gathering::AddProcedure(
      c, REASON_SYNCHRO,
      {.is_possible =
           [=](const Attempt& a) { return Synchronizer(a, materials, true).IsPossible(); },
       .choose = [=](const Attempt& a) { return Synchronizer(a, materials, false).Choose(); }});
}

Effect Synchro::AddHandMaterialEffect(Card c, Passcode id, Filter filter) {
  return SingleEffect(c, EFFECT_HAND_SYNCHRO)
      .WhileIn(LOCATION_MZONE)
      .SetLabel(id)
      .SetValue([filter](Effect, Card candidate) { return filter(candidate); })
      .Register();
}

bool Card::IsCanBeSynchroMaterial() const { return IsCanBeSynchroMaterial({}); }

bool Card::IsCanBeSynchroMaterial(Card synchro, Player player) const {
  bool found = false;
  return MayServe(*this, gathering::As(synchro, REASON_SYNCHRO, player), found);
}

bool Card::IsSynchroSummonable() const { return CanUseProcedure(SUMMON_TYPE_SYNCHRO); }

bool Card::IsSynchroSummonable(const MaterialOptions& options) const {
  return CanUseProcedure(SUMMON_TYPE_SYNCHRO, options);
}

void Duel::SynchroSummon(Player player, Card synchro, const MaterialOptions& options) {
  ProcedureSummon(player, synchro, SUMMON_TYPE_SYNCHRO, WhileInPlace(options));
}
