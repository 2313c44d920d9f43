#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSanctuary = 1295111, kSynchro = 10140443, kSearcher = 11962031,
                   kShield = 13173832, kLink = 14812471, kBurst = 14934922, kRitual = 16313112,
                   kRevival = 19027895, kSetter = 20618081, kDrawer = 20788863,
                   kReturner = 25166510, kFusion = 25800447, kSender = 26889158, kLinker = 28534130;

constexpr Lying kSpecial = {.summoned = SUMMON_TYPE_SPECIAL};

const Plain kSalamangreat = {
    .setcodes = {SET_SALAMANGREAT}, .attribute = ATTRIBUTE_FIRE, .race = RACE_CYBERSE, .level = 3};
const Plain kFire = {.attribute = ATTRIBUTE_FIRE, .level = 3};

// A Salamangreat Link monster with that rating in the Extra Deck, and a Link monster of its name on
// the field.
struct Pair {
  Card link, material;
};
Pair PlacePair(Board& board, int rating = 1, Player side = me) {
  Card link = board.Place(me, LOCATION_EXTRA,
                          {.type = TYPE_LINK | TYPE_EFFECT,
                           .setcodes = {SET_SALAMANGREAT},
                           .attribute = ATTRIBUTE_FIRE,
                           .race = RACE_CYBERSE,
                           .level = rating,
                           .attack = 2300,
                           .markers = LINK_MARKER_TOP});
  Card material = board.Place(side, LOCATION_MZONE,
                              {.code = link.GetCode(),
                               .type = TYPE_LINK | TYPE_EFFECT,
                               .setcodes = {SET_SALAMANGREAT},
                               .attribute = ATTRIBUTE_FIRE,
                               .race = RACE_CYBERSE,
                               .level = rating,
                               .attack = 2300,
                               .markers = LINK_MARKER_TOP});
  return {link, material};
}

// The Field Spell's Link Summon of a Link monster from one of its own name.
Card Reborn(Board& board, int rating = 1) {
  board.Place(me, LOCATION_FZONE, kSanctuary);
  Pair pair = PlacePair(board, rating);
  board.SpecialSummon(pair.link).Choose({pair.material}).Resolve();
  EXPECT_TRUE(pair.link.IsLinkSummoned());
  return pair.link;
}

// ---- The Field Spell

// The summon takes one Link monster of the same name; it counts as a reincarnation only once a card
// that reads the record is in the duel; the player has it once per turn.
TEST(Salamangreat, TheFieldSpellLinkSummonsFromOneOfTheSameName) {
  for (bool reader : {false, true}) {
    Board board;
    if (reader) board.Place(me, LOCATION_SZONE, kDrawer, {.position = POS_FACEUP});
    board.Place(me, LOCATION_FZONE, kSanctuary);
    Card link = board.Place(me, LOCATION_EXTRA, kLink);
    Card material = board.Place(me, LOCATION_MZONE, kLink);
    board.SpecialSummon(link).Choose({material}).Resolve();
    ASSERT_TRUE(link.IsLinkSummoned()) << reader;
    EXPECT_TRUE(material.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(material.IsReason(REASON_LINK));
    EXPECT_EQ(link.IsReincarnationSummoned(), reader);

    Card again = board.Place(me, LOCATION_EXTRA, kLink);
    EXPECT_FALSE(board.CanSpecialSummon(again));
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(board.CanSpecialSummon(again));
  }
}

TEST(Salamangreat, TheFieldSpellsSummonNearMisses) {
  enum Miss { kNone, kInHand, kTheirs, kNotALink, kNotSalamangreat, kNoRoom };
  for (Miss miss : {kNone, kInHand, kTheirs, kNotALink, kNotSalamangreat, kNoRoom}) {
    Board board;
    board.Place(me, miss == kInHand ? LOCATION_HAND : LOCATION_FZONE, kSanctuary);
    Card link = board.Place(me, LOCATION_EXTRA,
                            {.type = TYPE_LINK | TYPE_EFFECT,
                             .setcodes = {miss == kNotSalamangreat ? SET_GOUKI : SET_SALAMANGREAT},
                             .level = 1,
                             .markers = LINK_MARKER_TOP});
    board.Place(miss == kTheirs ? opponent : me, LOCATION_MZONE,
                {.code = miss == kNotALink ? 0 : link.GetCode(),
                 .alias = miss == kNotALink ? link.GetCode() : 0,
                 .type = miss == kNotALink ? TYPE_EFFECT : TYPE_LINK | TYPE_EFFECT,
                 .setcodes = {SET_SALAMANGREAT},
                 .level = 1,
                 .markers = LINK_MARKER_TOP},
                {.sequence = 5});
    if (miss == kNoRoom) board.Place(me, LOCATION_EMZONE, {}, {.sequence = 1});
    EXPECT_EQ(board.CanSpecialSummon(link), miss == kNone) << miss;
  }
}

// A material that must be used is the material, if it bears the name; another one, or two of them,
// leave the summon impossible.
TEST(Salamangreat, TheFieldSpellsSummonTakesTheMaterialThatMustBeUsed) {
  enum Forced { kCandidate, kOther, kTwo };
  for (Forced forced : {kCandidate, kOther, kTwo}) {
    Board board;
    board.Place(me, LOCATION_FZONE, kSanctuary);
    Card link = board.Place(me, LOCATION_EXTRA, kLink);
    Card first = board.Place(me, LOCATION_MZONE, kLink);
    Card second = board.Place(me, LOCATION_MZONE, kLink);
    Card plain = board.Place(me, LOCATION_MZONE);
    auto must = [](Card c) {
      PlayerEffect(c, LOCATION_MZONE, EFFECT_MUST_BE_MATERIAL, Side::You)
          .SetValue(REASON_LINK)
          .Register();
    };
    must(forced == kOther ? plain : second);
    if (forced == kTwo) must(first);
    ASSERT_EQ(board.CanSpecialSummon(link), forced == kCandidate) << forced;
    if (forced != kCandidate) continue;
    board.SpecialSummon(link).Resolve();
    EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  }
}

// At damage calculation: 1000 Life Points paid, a Link monster's ATK becomes 0 and its original ATK
// is gained; once per turn.
TEST(Salamangreat, TheFieldSpellTradesALinksAttackForLifePoints) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kSanctuary);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  Card second = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  Card link =
      board.Place(me, LOCATION_MZONE,
                  {.type = TYPE_LINK, .level = 1, .attack = 2000, .markers = LINK_MARKER_TOP});
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(attacker, first).Trigger(field).Choose({link}).Resolve();
  EXPECT_EQ(link.GetAttack(), 0);
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1000 + 2000);
  board.Place(me, LOCATION_MZONE,
              {.type = TYPE_LINK, .level = 1, .attack = 2000, .markers = LINK_MARKER_TOP});
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(second, defender).NeverOffering(field).Resolve();

  // A direct attack of the player's is a battle of the player's monster too.
  Board direct;
  Card sanctuary = direct.Place(me, LOCATION_FZONE, kSanctuary);
  Card striker = direct.Place(me, LOCATION_MZONE, {.attack = 1500});
  Card rated =
      direct.Place(me, LOCATION_MZONE,
                   {.type = TYPE_LINK, .level = 1, .attack = 2000, .markers = LINK_MARKER_TOP});
  direct.Attack(striker).Trigger(sanctuary).Choose({rated}).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1000 + 2000);
}

// The targeted Link monster while the link waits: turned face-down and up, or taken, it is still
// the target; banished and returned it is a new card, and the Life Points paid buy nothing.
TEST(Salamangreat, TheFieldSpellTradesOnlyWithItsTargetAsItStillIs) {
  for (auto [befalls, traded] :
       {std::pair(kTurnedFaceDownAndUp, true), {kTaken, true}, {kBanishedAndReturned, false}}) {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kSanctuary);
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1500});
    Card link =
        board.Place(me, LOCATION_MZONE,
                    {.type = TYPE_LINK, .level = 1, .attack = 2000, .markers = LINK_MARKER_TOP});
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    board.Attack(attacker, foe)
        .Trigger(field)
        .Choose({link})
        .Meanwhile([&] { befalls.befalls(link); })
        .Resolve();
    EXPECT_EQ(link.GetAttack(), traded ? 0 : 2000) << befalls.what;
    EXPECT_EQ(Duel::GetLP(me), 8000 - 1000 + (traded ? 2000 : 0)) << befalls.what;
  }
}

// Two weakeners of the opponent's take 500 ATK each from the player's monsters while the
// opponent's Life Points are higher: the 1000 Life Points paid take the only Link monster's ATK to
// 0 before it is targeted. The trigger goes on with no target and gives nothing.
TEST(Salamangreat, TheFieldSpellsCostCanLeaveItNothingToTarget) {
  constexpr Passcode kWeakener = 22174866;
  Board board;
  Card sanctuary = board.Place(me, LOCATION_FZONE, kSanctuary);
  Card striker = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  Card link =
      board.Place(me, LOCATION_MZONE,
                  {.type = TYPE_LINK, .level = 1, .attack = 1000, .markers = LINK_MARKER_TOP});
  board.Place(opponent, LOCATION_MZONE, kWeakener);
  board.Place(opponent, LOCATION_MZONE, kWeakener);
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 0}, {.position = POS_FACEUP_DEFENSE});
  board.PlaceTargetWatcher(opponent);
  board.Attack(striker, wall).Trigger(sanctuary).Resolve();
  EXPECT_EQ(link.GetAttack(), 0);
  EXPECT_EQ(Duel::GetLP(me), 7000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// ---- The Link monster

TEST(Salamangreat, TheLinkTakesOneLowCyberseAndSearchesTheFieldSpell) {
  struct Case {
    Plain material;
    bool summoned;
  } cases[] = {{{.race = RACE_CYBERSE, .level = 4}, true},
               {{.race = RACE_CYBERSE, .level = 5}, false},
               {{.race = RACE_WARRIOR, .level = 4}, false}};
  for (const Case& c : cases) {
    Board board;
    Card link = board.Place(me, LOCATION_EXTRA, kLink);
    Card material = board.Place(me, LOCATION_MZONE, c.material);
    Card field = board.Place(me, LOCATION_DECK, kSanctuary);
    ASSERT_EQ(board.CanSpecialSummon(link), c.summoned) << &c - cases;
    if (!c.summoned) continue;
    board.SpecialSummon(link).Choose({material}).Trigger(link).Resolve();
    EXPECT_TRUE(field.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(board.WasShown(field, opponent));
    // A second copy Link Summoned that turn finds nothing more.
    Card second = board.Place(me, LOCATION_EXTRA, kLink);
    Card more = board.Place(me, LOCATION_MZONE, c.material);
    board.Place(me, LOCATION_DECK, kSanctuary);
    board.SpecialSummon(second).Choose({more}).NeverOffering(second).Resolve();
  }
  // Link Summoned in the middle of an effect that goes on, it still searches; summoned otherwise
  // it does not.
  Board delayed;
  Card link = delayed.Place(me, LOCATION_EXTRA, kLink);
  Card field = delayed.Place(me, LOCATION_DECK, kSanctuary);
  Card after = delayed.Place(me, LOCATION_HAND);
  delayed.SummonAmidEffect(link, after, {.type = SUMMON_TYPE_LINK, .ignore_revive_limit = true})
      .Trigger(link)
      .Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_HAND));
  Board revived;
  Card back = revived.Place(me, LOCATION_GRAVE, kLink);
  revived.Place(me, LOCATION_DECK, kSanctuary);
  revived.SummonByEffect(back).NeverOffering(back).Resolve();
}

// From the Graveyard it saves every Salamangreat card of one destruction, once per turn by name;
// neither the opponent's card nor one destroyed by the rules is saved.
TEST(Salamangreat, TheLinkInTheGraveyardSavesSalamangreatCards) {
  Board board;
  Card link = board.Place(me, LOCATION_GRAVE, kLink);
  Card second = board.Place(me, LOCATION_GRAVE, kLink);
  Card a = board.Place(me, LOCATION_MZONE, kSalamangreat);
  Card b = board.Place(me, LOCATION_SZONE, kSanctuary);
  Card plain = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kSalamangreat);
  board.Destroy(opponent, Group(a).AddCard(b).AddCard(plain).AddCard(theirs))
      .By(me)
      .Yes()
      .Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_MZONE) && b.IsOnField());
  EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(link.IsLocation(LOCATION_REMOVED) != second.IsLocation(LOCATION_REMOVED));
  board.Destroy(opponent, a).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE));

  Board rules;
  Card unused = rules.Place(me, LOCATION_GRAVE, kLink);
  Card lost = rules.Place(me, LOCATION_MZONE, kSalamangreat);
  rules.Do(me, [lost](const Call&) { Duel::Destroy(lost, REASON_RULE); }).Resolve();
  EXPECT_TRUE(lost.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(unused.IsLocation(LOCATION_GRAVE));
}

// ---- The Synchro monster

// Synchro Summoned with a monster of its own name, it revives a monster of its player's in the
// next Standby Phase, here the opponent's; with other materials it offers nothing.
TEST(Salamangreat, TheSynchroRevivesInTheNextStandbyPhase) {
  for (bool same : {true, false}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
    Card tuner = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 1});
    Card other = same ? board.Place(me, LOCATION_MZONE, kSynchro)
                      : board.Place(me, LOCATION_MZONE, {.level = 7});
    if (same) board.Affect(other, EFFECT_UPDATE_LEVEL, -1);
    if (!same) {
      board.SpecialSummon(synchro).Choose({tuner, other}).NeverOffering(synchro).Resolve();
      continue;
    }
    board.SpecialSummon(synchro)
        .Choose({tuner, other})
        .Trigger(synchro)
        .Inspect(
            [] { ExpectPossiblyDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_GRAVE); })
        .Resolve();
    ASSERT_TRUE(synchro.IsReincarnationSummoned());
    EXPECT_TRUE(tuner.IsLocation(LOCATION_GRAVE));
    // A second copy reborn from the first that turn offers nothing.
    Card copy = board.Place(me, LOCATION_EXTRA, kSynchro);
    Card tuner2 = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 1});
    board.Affect(synchro, EFFECT_UPDATE_LEVEL, -1);
    board.SpecialSummon(copy).Choose({tuner2, synchro}).NeverOffering(copy).Resolve();
    ASSERT_TRUE(copy.IsReincarnationSummoned());
    board.EndTurn().By(me).Choose({tuner}).Resolve();
    EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE) && tuner.IsControler(me));
    EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  }
}

// The opponent's Standby Phase that is skipped hands the revival and its hint on to the next one
// that is played, which ends both.
TEST(Salamangreat, TheSynchrosRevivalAndItsHintOutlastASkippedStandbyPhase) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card tuner = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 1});
  Card other = board.Place(me, LOCATION_MZONE, kSynchro);
  board.Affect(other, EFFECT_UPDATE_LEVEL, -1);
  board.SpecialSummon(synchro).Choose({tuner, other}).Trigger(synchro).Resolve();
  auto hinted = [] {
    std::vector<Effect> hints = Duel::GetPlayerEffect(me, Code{});
    return std::ranges::any_of(
        hints, [](Effect hint) { return hint.GetDescription() == aux::Stringid(kSynchro, 2); });
  };
  Duel::SkipPhase(opponent, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
  board.EndTurn().Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(hinted());
  board.EndTurn().By(me).Choose({tuner}).Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(hinted());
  board.EndTurn().Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
}

// A FIRE monster below its Level and at most Level 7 comes back, and the Level falls by the
// monster's original Level; the FIRE lock comes even when the target has gone.
TEST(Salamangreat, TheSynchroRevivesAFireMonsterBelowItsLevel) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card low = board.Place(me, LOCATION_GRAVE, kFire);
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .level = 8});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WATER, .level = 3});
  board.Affect(low, EFFECT_UPDATE_LEVEL, 1);
  board.Activate(synchro, 1).Offering({low}).Choose({low}).Resolve();
  EXPECT_TRUE(low.IsLocation(LOCATION_MZONE) && low.IsControler(me));
  EXPECT_EQ(synchro.GetLevel(), 5);
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kFire)));
  board.Place(me, LOCATION_GRAVE, kFire);
  EXPECT_FALSE(board.CanActivate(synchro, 1));

  // Not without a free zone of its own, whatever the opponent's field.
  Board full;
  Card crowded = full.Place(me, LOCATION_MZONE, kSynchro);
  full.Fill(me, LOCATION_MZONE, 4);
  full.Place(me, LOCATION_GRAVE, kFire);
  EXPECT_FALSE(full.CanActivate(crowded, 1));

  Board gone;
  Card other = gone.Place(me, LOCATION_MZONE, kSynchro);
  Card target = gone.Place(me, LOCATION_GRAVE, kFire);
  gone.Activate(other, 1)
      .Meanwhile([&] { Duel::Remove(target, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(other.GetLevel(), 8);
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, gone.Place(me, LOCATION_HAND, Plain{})));

  // Gone from the field itself, it still revives, but keeps its Level where it went.
  Board banished;
  Card away = banished.Place(me, LOCATION_MZONE, kSynchro);
  Card revived = banished.Place(me, LOCATION_GRAVE, kFire);
  banished.Activate(away, 1)
      .Meanwhile([&] { Duel::Remove(away, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(away.GetLevel(), 8);

  // The lower Level is the price of the revival and goes with it: turned face-down before the
  // effect resolves, or after, and flipped face-up again, it revives and keeps the lower Level.
  for (bool before_it_resolves : {true, false}) {
    SCOPED_TRACE(before_it_resolves);
    Board hidden;
    Card set = hidden.Place(me, LOCATION_MZONE, kSynchro);
    Card back = hidden.Place(me, LOCATION_GRAVE, kFire);
    Play play = hidden.Activate(set, 1);
    if (before_it_resolves) {
      (void)play.Meanwhile([&] { Duel::ChangePosition(set, POS_FACEDOWN_DEFENSE); });
    }
    play.Resolve();
    EXPECT_TRUE(back.IsLocation(LOCATION_MZONE));
    if (!before_it_resolves) {
      hidden.ChangePosition(opponent, set, POS_FACEDOWN_DEFENSE).Resolve();
    }
    hidden.ChangePosition(me, set, POS_FACEUP_ATTACK).Resolve();
    EXPECT_EQ(set.GetLevel(), 5);
  }
}

// ---- The Ritual monster

Card RitualSummon(Board& board, Card ritual, Card material) {
  board
      .Do(me,
          [ritual, material](const Call& call) {
            ritual.SetMaterial(material);
            Duel::Release(material, REASON_EFFECT | REASON_MATERIAL | REASON_RITUAL);
            Duel::SpecialSummon(ritual, call.tp,
                                {.type = SUMMON_TYPE_RITUAL, .ignore_revive_limit = true});
          })
      .Trigger(ritual)
      .Resolve();
  return ritual;
}

// Reborn from a monster of its name on the field, it destroys the opponent's Special Summoned
// monsters only.
TEST(Salamangreat, TheRitualDestroysSpecialSummonedMonstersWhenReborn) {
  Board board;
  Card ritual = board.Place(me, LOCATION_HAND, kRitual);
  Card material = board.Place(me, LOCATION_MZONE, kRitual);
  Card special = board.Place(opponent, LOCATION_MZONE, {}, kSpecial);
  Card normal = board.Place(opponent, LOCATION_MZONE);
  RitualSummon(board, ritual, material);
  EXPECT_TRUE(ritual.IsReincarnationSummoned());
  EXPECT_TRUE(special.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE));

  Board other;
  Card plain_ritual = other.Place(me, LOCATION_HAND, kRitual);
  Card plain = other.Place(me, LOCATION_MZONE);
  other.Place(opponent, LOCATION_MZONE, {}, kSpecial);
  other
      .Do(me,
          [plain_ritual, plain](const Call& call) {
            plain_ritual.SetMaterial(plain);
            Duel::Release(plain, REASON_EFFECT | REASON_MATERIAL | REASON_RITUAL);
            Duel::SpecialSummon(plain_ritual, call.tp,
                                {.type = SUMMON_TYPE_RITUAL, .ignore_revive_limit = true});
          })
      .NeverOffering(plain_ritual)
      .Resolve();
}

// Tributing a Salamangreat Link monster, it destroys the opponent's monster it battles and burns
// for that monster's original ATK; a direct attack does nothing; once per turn.
TEST(Salamangreat, TheRitualDestroysWhatItBattles) {
  Board board;
  Card ritual = board.Place(me, LOCATION_MZONE, kRitual);
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  board.Place(me, LOCATION_MZONE, kLink);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Activate(ritual).Choose({link}).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(ritual));
  board.Attack(ritual, defender).Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 3000);
  EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE));

  Board facedown;
  Card hidden = facedown.Place(me, LOCATION_MZONE, kRitual);
  facedown.Place(me, LOCATION_MZONE, kLink);
  facedown.Activate(hidden)
      .Meanwhile([&] { Duel::ChangePosition(hidden, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_FALSE(hidden.HasFlagEffect(kRitual + 1));

  Board direct;
  Card lone = direct.Place(me, LOCATION_MZONE, kRitual);
  direct.Place(me, LOCATION_MZONE, kLink);
  direct.Activate(lone).Resolve();
  direct.Attack(lone).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2800);
}

// Once either of them is out of the battle before the trigger resolves, nothing is destroyed and
// the opponent takes no damage: the battle target that left the field is not destroyed where it
// went, and the Ritual monster that came back a new card battles nothing.
TEST(Salamangreat, TheRitualSparesABattleTargetOnceEitherLeftTheBattle) {
  for (bool ritual_moves : {false, true}) {
    SCOPED_TRACE(ritual_moves);
    Board board;
    Card ritual = board.Place(me, LOCATION_MZONE, kRitual);
    board.Place(me, LOCATION_MZONE, kLink);
    Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Activate(ritual).Resolve();
    board.Attack(ritual, defender)
        .Forced(ritual)
        .Meanwhile([&] {
          ritual_moves ? BanishAndReturn(ritual) : void(Duel::SendtoHand(defender, REASON_EFFECT));
        })
        .Resolve();
    EXPECT_EQ(defender.IsLocation(LOCATION_HAND), !ritual_moves);
    EXPECT_EQ(defender.IsOnField(), ritual_moves);
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
  }
}

// ---- The two-way card

TEST(Salamangreat, TheBurstDestroysForACostOrByTheLinkRating) {
  {
    Board board;
    Card burst = board.Place(me, LOCATION_SZONE, kBurst);
    Card sent = board.Place(me, LOCATION_HAND, kSalamangreat);
    Card target = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    board.Activate(burst, 0).Choose({sent}).Choose({target}).Resolve();
    EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE) && target.IsLocation(LOCATION_GRAVE));
  }
  for (Position position : {POS_FACEUP_ATTACK, POS_FACEDOWN_DEFENSE}) {
    Board board;
    Card burst = board.Place(me, LOCATION_SZONE, kBurst);
    board.Place(me, LOCATION_MZONE, kSalamangreat, {.position = position});
    board.Place(opponent, LOCATION_MZONE);
    EXPECT_EQ(board.CanActivate(burst, 0), position == POS_FACEUP_ATTACK);
  }
  for (int picked : {1, 3}) {
    Board board;
    Card burst = board.Place(me, LOCATION_SZONE, kBurst);
    Card second = board.Place(me, LOCATION_SZONE, kBurst);
    board.Place(me, LOCATION_HAND, kSalamangreat);
    Card link = Reborn(board, 3);
    Group theirs = board.Fill(opponent, LOCATION_MZONE, 4);
    Group chosen;
    for (Card c : theirs) {
      if (static_cast<int>(chosen.size()) < picked) chosen.AddCard(c);
    }
    board.Activate(burst, 1).Choose({link}).Choose(chosen).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 4 - picked);
    EXPECT_FALSE(board.CanActivate(second, 0) || board.CanActivate(second, 1));
  }
  Board empty;
  Card burst = empty.Place(me, LOCATION_SZONE, kBurst);
  Reborn(empty, 3);
  EXPECT_FALSE(empty.CanActivate(burst, 1));
}

// ---- The lasting card

TEST(Salamangreat, TheDrawerMillsAndDrawsOrDrawsTwoOncePerTurn) {
  for (bool mill_first : {true, false}) {
    Board board;
    Card drawer = board.Place(me, LOCATION_SZONE, kDrawer, {.position = POS_FACEUP});
    Reborn(board);
    Card discard = board.Place(me, LOCATION_HAND, kSalamangreat);
    board.Place(me, LOCATION_HAND, kSalamangreat);
    Card milled = board.Place(me, LOCATION_DECK, kSalamangreat);
    board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_SALAMANGREAT}});
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    if (mill_first) {
      board.Activate(drawer, 0).Choose({discard}).Resolve();
      EXPECT_TRUE(milled.IsLocation(LOCATION_GRAVE));
      EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
    } else {
      board.Activate(drawer, 1).Choose({discard}).Resolve();
      EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
    }
    EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE));
    EXPECT_FALSE(board.CanActivate(drawer, 0) || board.CanActivate(drawer, 1));
  }
  Board left;
  Card gone = left.Place(me, LOCATION_SZONE, kDrawer, {.position = POS_FACEUP});
  Card discard = left.Place(me, LOCATION_HAND, kSalamangreat);
  Card kept = left.Place(me, LOCATION_DECK, kSalamangreat);
  left.Activate(gone, 0)
      .Choose({discard})
      .Meanwhile([&] { Duel::Destroy(gone, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_DECK));

  Board taken;
  Card away = taken.Place(me, LOCATION_SZONE, kDrawer, {.position = POS_FACEUP});
  Reborn(taken);
  Card paid = taken.Place(me, LOCATION_HAND, kSalamangreat);
  int before = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  taken.Activate(away, 1)
      .Choose({paid})
      .Meanwhile([&] { Duel::Destroy(away, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), before - 1);

  Board nodraw;
  Card stuck = nodraw.Place(me, LOCATION_SZONE, kDrawer, {.position = POS_FACEUP});
  Reborn(nodraw);
  nodraw.Place(me, LOCATION_HAND, kSalamangreat);
  nodraw.Affect(me, EFFECT_CANNOT_DRAW);
  EXPECT_FALSE(nodraw.CanActivate(stuck, 1));

  Board none;
  Card drawer = none.Place(me, LOCATION_SZONE, kDrawer, {.position = POS_FACEUP});
  none.Place(me, LOCATION_MZONE, kLink);
  none.Place(me, LOCATION_HAND, kSalamangreat);
  EXPECT_FALSE(none.CanActivate(drawer, 1));
}

// ---- The main-deck monsters

// Either summon searches a Level 4 or lower Salamangreat monster of another name, then the FIRE
// lock; the two share one use per turn by name.
TEST(Salamangreat, TheSearcherFindsALowSalamangreatAndLocksToFire) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card found = board.Place(me, LOCATION_DECK, kSalamangreat);
  board.Place(me, LOCATION_DECK, kSearcher);
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_SALAMANGREAT}, .level = 5});
  board.Place(me, LOCATION_DECK, kFire);
  board.Summon(searcher).Trigger(searcher).Offering({found}).Choose({found}).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(found, opponent));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kFire)));
  board.Place(me, LOCATION_DECK, kSalamangreat);
  Card second = board.Place(me, LOCATION_HAND, kSearcher);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

// From the Graveyard it destroys its player's own battling monster, a face-up Cyberse one.
TEST(Salamangreat, TheSearcherInTheGraveyardDestroysYourBattlingCyberse) {
  for (Race race : {RACE_CYBERSE, RACE_WARRIOR}) {
    Board board;
    Card searcher = board.Place(me, LOCATION_GRAVE, kSearcher);
    Card attacker = board.Place(me, LOCATION_MZONE, {.race = race, .attack = 2000});
    Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    if (race == RACE_CYBERSE) {
      Card second = board.Place(me, LOCATION_GRAVE, kSearcher);
      Card other = board.Place(me, LOCATION_MZONE, {.race = race, .attack = 2000});
      board.Attack(attacker, defender).Trigger(second).Resolve();
      EXPECT_TRUE(second.IsLocation(LOCATION_REMOVED));
      EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
      EXPECT_TRUE(defender.IsLocation(LOCATION_MZONE));
      board.Attack(other, defender).NeverOffering(searcher).Resolve();
    } else {
      board.Attack(attacker, defender).NeverOffering(searcher).Resolve();
    }
  }
}

// While its trigger waits, the battling monster is destroyed only while it is still its player's
// and still in the battle: turned face-down it stays in the battle; taken by the opponent, or
// banished and returned as a new card, it is spared.
TEST(Salamangreat, TheSearchersBattleTriggerActsOnlyOnTheMonsterStillInTheBattle) {
  struct Case {
    const char* name;
    std::function<void(Card)> befalls;
    bool destroyed;
  };
  const Case cases[] = {
      {"turned face-down", [](Card m) { Duel::ChangePosition(m, POS_FACEDOWN_DEFENSE); }, true},
      {kTaken.what, kTaken.befalls, false},
      {kBanishedAndReturned.what, kBanishedAndReturned.befalls, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board;
    Card searcher = board.Place(me, LOCATION_GRAVE, kSearcher);
    Card attacker = board.Place(me, LOCATION_MZONE, {.race = RACE_CYBERSE, .attack = 2000});
    Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    board.Attack(attacker, defender)
        .Trigger(searcher)
        .Meanwhile([&] { c.befalls(attacker); })
        .Resolve();
    EXPECT_TRUE(searcher.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(attacker.IsLocation(LOCATION_GRAVE) && attacker.IsReason(REASON_EFFECT), c.destroyed);
  }
}

// As Link material it makes the Link monster indestructible for the turn; as Synchro material it
// gives nothing.
TEST(Salamangreat, TheShieldProtectsTheLinkMonsterItMakes) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  Card shield = board.Place(me, LOCATION_MZONE, kShield);
  board.SpecialSummon(link).Choose({shield}).Resolve();
  board.Destroy(opponent, link).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  board.Destroy(opponent, link).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_GRAVE));

  Board synchro;
  Card monster = synchro.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 4});
  Synchro::AddProcedure(monster);
  Card tuner = synchro.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 1});
  Card other = synchro.Place(me, LOCATION_MZONE, kShield);
  synchro.SpecialSummon(monster).Choose({tuner, other}).Resolve();
  synchro.Destroy(opponent, monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

// Revived, or added from its player's Graveyard by an effect, it recovers another FIRE monster,
// once per turn; added from the Deck it does not.
TEST(Salamangreat, TheShieldRecoversAFireMonster) {
  Board board;
  Card shield = board.Place(me, LOCATION_GRAVE, kShield);
  Card fire = board.Place(me, LOCATION_GRAVE, kFire);
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WATER});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SummonByEffect(shield)
      .Trigger(shield)
      .Offering({fire})
      .Choose({fire})
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(fire.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);

  // Revived amid an effect that goes on, it still answers once that effect is over.
  Board amid;
  Card late = amid.Place(me, LOCATION_GRAVE, kShield);
  Card found = amid.Place(me, LOCATION_GRAVE, kFire);
  amid.SummonAmidEffect(late, amid.Place(me, LOCATION_HAND))
      .Trigger(late)
      .Choose({found})
      .Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));

  Board added;
  Card copy = added.Place(me, LOCATION_GRAVE, kShield);
  Card wanted = added.Place(me, LOCATION_GRAVE, kFire);
  added.SendToHand(me, copy).Trigger(copy).Choose({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  Card again = added.Place(me, LOCATION_GRAVE, kShield);
  added.Place(me, LOCATION_GRAVE, kFire);
  added.SendToHand(me, again).NeverOffering(again).Resolve();

  Board deck;
  Card searched = deck.Place(me, LOCATION_DECK, kShield);
  deck.Place(me, LOCATION_GRAVE, kFire);
  deck.SendToHand(me, searched).NeverOffering(searched).Resolve();
}

// Sent to the Graveyard it Sets a Salamangreat Spell or Trap from there; that use takes its
// self-revival for the turn.
TEST(Salamangreat, TheSetterSetsThenCannotReviveThatTurn) {
  Board board;
  Card setter = board.Place(me, LOCATION_HAND, kSetter);
  Card spell = board.Place(me, LOCATION_GRAVE, kRevival);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_MZONE, kSalamangreat);
  Card watcher = board.PlaceTargetWatcher(opponent);
  Card after = board.Place(me, LOCATION_HAND);
  board.SendToGraveAmidEffect(me, setter, after).Trigger(setter).Respond(watcher).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_SZONE) && spell.IsFacedown());
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_FALSE(board.CanActivate(setter));
}

// It returns a face-up Salamangreat monster of another name to the hand and comes back in its
// place.
TEST(Salamangreat, TheSetterTradesPlacesWithAnotherSalamangreat) {
  Board board;
  Card setter = board.Place(me, LOCATION_GRAVE, kSetter);
  Card returned = board.Place(me, LOCATION_MZONE, kSalamangreat);
  board.Place(me, LOCATION_MZONE, kSetter);
  board.Place(me, LOCATION_MZONE, kSalamangreat, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_MZONE);
  board.Activate(setter).Offering({returned}).Choose({returned}).Resolve();
  EXPECT_TRUE(returned.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(setter.IsLocation(LOCATION_MZONE));
  // That use takes the turn's Set trigger too.
  board.Place(me, LOCATION_GRAVE, kRevival);
  board.SendToGrave(me, setter).NeverOffering(setter).Resolve();

  // Gone from the Graveyard first, it stays gone though the other returns.
  Board left;
  Card gone = left.Place(me, LOCATION_GRAVE, kSetter);
  Card other = left.Place(me, LOCATION_MZONE, kSalamangreat);
  left.Activate(gone).Meanwhile([&] { Duel::Remove(gone, POS_FACEUP, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(gone.IsLocation(LOCATION_REMOVED));
}

TEST(Salamangreat, TheReturnerComesOutWithThreeSalamangreatsInTheGraveyard) {
  for (int count : {2, 3}) {
    Board board;
    Card returner = board.Place(me, LOCATION_HAND, kReturner);
    board.Fill(me, LOCATION_GRAVE, count, kSalamangreat);
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_SALAMANGREAT}});
    ASSERT_EQ(board.CanActivate(returner), count == 3);
    if (count < 3) continue;
    board.Activate(returner).Resolve();
    EXPECT_TRUE(returner.IsPosition(POS_FACEUP_DEFENSE));
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kReturner)));
  }
}

// Up to as many FIRE Link monsters as the opponent has face-up cards go back, and then up to as
// many of the opponent's cards as went back may be negated.
TEST(Salamangreat, TheReturnerTradesFireLinksForNegations) {
  const Plain fire_link = {.type = TYPE_LINK | TYPE_EFFECT,
                           .attribute = ATTRIBUTE_FIRE,
                           .level = 1,
                           .markers = LINK_MARKER_TOP};
  Board board;
  Card returner = board.Place(me, LOCATION_MZONE, kReturner);
  Card a = board.Place(me, LOCATION_GRAVE, fire_link);
  Card b = board.Place(me, LOCATION_GRAVE, fire_link);
  board.Place(me, LOCATION_GRAVE, fire_link);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 1});
  Card x = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card y = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(returner, 1)
      .Choose({a, b})
      .Meanwhile([&] { Duel::Remove(b, POS_FACEUP, REASON_EFFECT); })
      .Yes()
      .Offering({x, y})
      .Choose({x})
      .Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(x.IsDisabled());
  EXPECT_FALSE(y.IsDisabled());
  EXPECT_FALSE(board.CanActivate(returner, 1));
  board.EndTurn().Resolve();
  EXPECT_FALSE(x.IsDisabled());
}

// It answers a Salamangreat monster of another name going to its player's own Graveyard, from
// anywhere; summoned, it sends a Salamangreat card of another name from the Deck, once per turn.
TEST(Salamangreat, TheSenderFollowsSalamangreatsToTheGraveyard) {
  struct Case {
    Plain sent;
    Player owner;
    bool offered;
  } cases[] = {{kSalamangreat, me, true},
               {kSalamangreat, opponent, false},
               {{.code = kSender}, me, false},
               {kFire, me, false}};
  for (const Case& c : cases) {
    Board board;
    Card sender = board.Place(me, LOCATION_HAND, kSender);
    Card sent = board.Place(c.owner, LOCATION_HAND, c.sent);
    if (!c.offered) {
      board.Do(c.owner, [sent](const Call&) { Duel::SendtoGrave(sent, REASON_EFFECT); })
          .NeverOffering(sender)
          .Resolve();
      continue;
    }
    Card milled =
        board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_SALAMANGREAT}});
    board.Place(me, LOCATION_DECK, kSender);
    Card after = board.Place(me, LOCATION_HAND);
    board.SendToGraveAmidEffect(me, sent, after)
        .Trigger(sender)
        .Trigger(sender)
        .Offering({milled})
        .Choose({milled})
        .Resolve();
    EXPECT_TRUE(sender.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(milled.IsLocation(LOCATION_GRAVE));
    // Each effect once per turn by name: a second copy follows no other Salamangreat, and its
    // Normal Summon sends nothing.
    Card second = board.Place(me, LOCATION_HAND, kSender);
    Card another = board.Place(me, LOCATION_HAND, kSalamangreat);
    board.Place(me, LOCATION_DECK, kSalamangreat);
    board.SendToGrave(me, another).NeverOffering(second).Resolve();
    board.Summon(second).NeverOffering(second).Resolve();
  }
  // Summoned in the middle of an effect that goes on, it still sends.
  Board board;
  Card sender = board.Place(me, LOCATION_HAND, kSender);
  Card milled = board.Place(me, LOCATION_DECK, kSalamangreat);
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(sender, after).Trigger(sender).Choose({milled}).Resolve();
  EXPECT_TRUE(milled.IsLocation(LOCATION_GRAVE));
}

// Banished and sent back to the hand while its summon waits, it is a new card and stays there;
// banished and returned once summoned, it still sends, for its send reads nothing of itself.
TEST(Salamangreat, TheSenderWhileItWaits) {
  {
    Board board;
    Card sender = board.Place(me, LOCATION_HAND, kSender);
    Card sent = board.Place(me, LOCATION_HAND, kSalamangreat);
    board.SendToGraveAmidEffect(me, sent, board.Place(me, LOCATION_HAND))
        .Trigger(sender)
        .Meanwhile([&] {
          Duel::Remove(sender, POS_FACEUP, REASON_EFFECT);
          Duel::SendtoHand(sender, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_TRUE(sender.IsLocation(LOCATION_HAND));
  }
  Board board;
  Card sender = board.Place(me, LOCATION_HAND, kSender);
  Card milled = board.Place(me, LOCATION_DECK, kSalamangreat);
  board.Summon(sender)
      .Trigger(sender)
      .Meanwhile([&] { BanishAndReturn(sender); })
      .Choose({milled})
      .Resolve();
  EXPECT_TRUE(milled.IsLocation(LOCATION_GRAVE));
}

// ---- Spells

TEST(Salamangreat, TheRevivalSpellRevivesAFireMonster) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRevival);
  Card fire = board.Place(me, LOCATION_GRAVE, kFire);
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WIND});
  board.Activate(spell, 0).Offering({fire}).Choose({fire}).Resolve();
  EXPECT_TRUE(fire.IsLocation(LOCATION_MZONE));
  board.Place(me, LOCATION_GRAVE, kFire);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kRevival), 0));
}

// From the Graveyard it shuffles away a namesake of a face-up Salamangreat monster, which gains its
// original ATK; turned face-down first, the namesake still goes but nothing gains.
TEST(Salamangreat, TheRevivalSpellDoublesAttackForANamesake) {
  for (bool facedown : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_GRAVE, kRevival);
    Card field = board.Place(me, LOCATION_MZONE, kSender);
    Card namesake = board.Place(me, LOCATION_GRAVE, kSender);
    board.Place(me, LOCATION_MZONE, kSearcher);
    Card watcher = board.PlaceTargetWatcher(opponent);
    Play play = board.Activate(spell, 1).Choose({field}).Choose({namesake}).Respond(watcher);
    if (facedown) {
      (void)play.Meanwhile([&] { Duel::ChangePosition(field, POS_FACEDOWN_DEFENSE); });
    }
    play.Resolve();
    EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(namesake.IsLocation(LOCATION_DECK));
    if (facedown) Duel::ChangePosition(field, POS_FACEUP_ATTACK);
    EXPECT_EQ(field.GetAttack(), facedown ? 1000 : 2000);
    EXPECT_GT(Duel::GetLP(opponent), 8000);
  }
  // In the Damage Step too, once per turn by name.
  Board battle;
  Card first = battle.Place(me, LOCATION_GRAVE, kRevival);
  Card second = battle.Place(me, LOCATION_GRAVE, kRevival);
  Card attacker = battle.Place(me, LOCATION_MZONE, kSender);
  battle.Place(me, LOCATION_GRAVE, kSender);
  battle.Place(me, LOCATION_GRAVE, kSender);
  Card defender = battle.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  battle.Attack(attacker, defender)
      .RespondWhen([] { return Duel::IsDamageStep(); }, first, 1)
      .ChooseAny()
      .ChooseAny()
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(battle.CanActivate(second, 1));

  Board none;
  Card spell = none.Place(me, LOCATION_GRAVE, kRevival);
  none.Place(me, LOCATION_MZONE, kSender);
  none.Place(me, LOCATION_GRAVE, kSearcher);
  EXPECT_FALSE(none.CanActivate(spell, 1));
}

// The opponent's face-up monsters serve as material too.
TEST(Salamangreat, TheFusionSpellTakesTheOpponentsMonsters) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kFusion);
  Card fusion =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .setcodes = {SET_SALAMANGREAT}});
  Fusion::AddProcMixN(fusion, material::OfRace(RACE_DRAGON), 2);
  Card other = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Fusion::AddProcMixN(other, material::OfRace(RACE_DRAGON), 2);
  Card mine = board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.race = RACE_DRAGON});
  board.Place(opponent, LOCATION_MZONE, {.race = RACE_DRAGON}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(spell).Choose({mine, theirs}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  Card again =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .setcodes = {SET_SALAMANGREAT}});
  Fusion::AddProcMixN(again, material::OfRace(RACE_DRAGON), 2);
  board.Fill(me, LOCATION_MZONE, 2, {.race = RACE_DRAGON});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kFusion)));
}

// A Salamangreat monster comes from the hand negated and becomes a Salamangreat Link monster at
// once, which can neither attack nor use its effects that turn.
TEST(Salamangreat, TheLinkSpellSummonsAndLinkSummonsAtOnce) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kLinker);
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  Card monster = board.Place(me, LOCATION_HAND, kSearcher);
  board.Place(me, LOCATION_DECK, kSalamangreat);
  board.Place(opponent, LOCATION_MZONE);
  Card field = board.Place(me, LOCATION_DECK, kSanctuary);
  board.Activate(spell).Choose({monster}).Choose({link}).NeverOffering(monster).Resolve();
  ASSERT_TRUE(link.IsLinkSummoned());
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(field.IsLocation(LOCATION_DECK));
  Card second = board.Place(me, LOCATION_HAND, kLinker);
  board.Place(me, LOCATION_EXTRA, kLink);
  board.Place(me, LOCATION_HAND, kSearcher);
  EXPECT_FALSE(board.CanActivate(second));
  EXPECT_FALSE(board.CanAttack(link));

  Board locked;
  Card other = locked.Place(me, LOCATION_HAND, kLinker);
  locked.Place(me, LOCATION_EXTRA, kLink);
  locked.Place(me, LOCATION_HAND, kSearcher);
  EXPECT_TRUE(locked.CanActivate(other));
  locked.Affect(me, EFFECT_LEFT_SPSUMMON_COUNT, 1);
  EXPECT_FALSE(locked.CanActivate(other));
}

// From the Graveyard, for its own banishment and with no limit, it returns a Salamangreat Link
// monster to the Extra Deck.
TEST(Salamangreat, TheLinkSpellReturnsSalamangreatLinks) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kLinker);
  Card second = board.Place(me, LOCATION_GRAVE, kLinker);
  Card link = board.Place(me, LOCATION_GRAVE, kLink);
  Card again = board.Place(me, LOCATION_GRAVE, kLink);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 1});
  board.Activate(spell).Choose({link}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(link.IsLocation(LOCATION_EXTRA));
  board.Activate(second).Choose({again}).Resolve();
  EXPECT_TRUE(again.IsLocation(LOCATION_EXTRA));
}

// What the drawer mills and the sender sends are chosen at resolution and declared for no player:
// here the cards are the opponent's.
TEST(Salamangreat, TheMilledCardsAreDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card drawer = board.Place(opponent, LOCATION_SZONE, kDrawer, {.position = POS_FACEUP});
    Card discard = board.Place(opponent, LOCATION_HAND, kSalamangreat);
    board.Place(opponent, LOCATION_DECK, kSalamangreat);
    board.Activate(drawer, 0)
        .Choose({discard})
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card sender = board.Place(opponent, LOCATION_HAND, kSender);
  board.Place(opponent, LOCATION_DECK, kSalamangreat);
  board.Summon(sender)
      .Trigger(sender)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

TEST(Salamangreat, TheRevivalSpellWorksInTheOpponentsTurn) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_SZONE, kRevival);
  Card fire = board.Place(me, LOCATION_GRAVE, kFire);
  board.Activate(spell).Choose({fire}).Resolve();
  EXPECT_TRUE(fire.IsLocation(LOCATION_MZONE));
}

// Played by the opponent, the return of the namesake is declared for that player.
TEST(Salamangreat, TheRevivalSpellsReturnIsDeclaredForItsPlayer) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_GRAVE, kRevival);
  Card field = board.Place(opponent, LOCATION_MZONE, kSender);
  Card namesake = board.Place(opponent, LOCATION_GRAVE, kSender);
  board.Activate(spell, 1)
      .Choose({field})
      .Choose({namesake})
      .Inspect([&] { ExpectDeclared(1, CATEGORY_TODECK, Group::FromCards({namesake}), opponent); })
      .Resolve();
  EXPECT_TRUE(namesake.IsLocation(LOCATION_DECK));
}

// What the Link and the searcher take from the Deck, and what the Link Spell summons, is chosen at
// resolution and declared for no player: here they are the opponent's.
TEST(Salamangreat, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card link = board.Place(opponent, LOCATION_EXTRA, kLink);
    Card material = board.Place(opponent, LOCATION_MZONE, {.race = RACE_CYBERSE, .level = 4});
    board.Place(opponent, LOCATION_DECK, kSanctuary);
    board.SpecialSummon(link)
        .Choose({material})
        .Trigger(link)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card searcher = board.Place(opponent, LOCATION_HAND, kSearcher);
    board.Place(opponent, LOCATION_DECK, kSalamangreat);
    board.Summon(searcher)
        .Trigger(searcher)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_HAND, kLinker);
  board.Place(opponent, LOCATION_EXTRA, kLink);
  board.Place(opponent, LOCATION_HAND, kSearcher);
  board.Place(me, LOCATION_MZONE);
  board.Activate(spell)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 2, PLAYER_0, LOCATION_HAND | LOCATION_EXTRA);
      })
      .ChooseAny()
      .ChooseAny()
      .Resolve();
}

}  // namespace
