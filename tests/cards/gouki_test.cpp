#include "board.h"
#include "summon_kinds.h"

namespace {

constexpr Passcode kNegator = 10552026, kWarriorLink = 11516241, kHalver = 12097275,
                   kSwapper = 20191720, kMover = 22510667, kCaller = 24073068, kSpell = 26285557,
                   kPair = 29099860, kSummoner = 30010480, kReturner = 30286474;

const Plain kGouki = {.setcodes = {SET_GOUKI}};

// Each of the three searchers adds a Gouki card of another name when it goes from the field to the
// Graveyard, but not when it is destroyed in the hand; declined, nothing moves.
TEST(Gouki, SearchersSearchOnlyFromTheField) {
  for (Passcode searcher : {kHalver, kCaller, kPair}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, searcher);
    Card same = board.Place(me, LOCATION_DECK, searcher);
    Card other = board.Place(me, LOCATION_DECK, kGouki);
    board.Destroy(opponent, monster).Trigger(monster).Offering({other}).Choose({other}).Resolve();
    EXPECT_TRUE(other.IsLocation(LOCATION_HAND)) << searcher;
    EXPECT_TRUE(board.WasShown(other, opponent));
    EXPECT_TRUE(same.IsLocation(LOCATION_DECK));

    Card in_hand = board.Place(me, LOCATION_HAND, searcher);
    board.Destroy(opponent, in_hand).Resolve();
    EXPECT_TRUE(same.IsLocation(LOCATION_DECK));
  }
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_DECK, kGouki);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Destroy(opponent, monster).Decline(monster).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
}

TEST(Gouki, TheCallerSummonsAGoukiFromTheHand) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card gouki = board.Place(me, LOCATION_HAND, kGouki);
  board.Place(me, LOCATION_HAND, Plain{});
  board.Summon(caller).Trigger(caller).Offering({gouki}).Choose({gouki}).Resolve();
  EXPECT_TRUE(gouki.IsLocation(LOCATION_MZONE));
}

// The halving rounds up and shares one count with the Special Summon clone.
TEST(Gouki, TheHalverHalvesRoundedUpOncePerTurn) {
  Board board;
  Card halver = board.Place(me, LOCATION_HAND, kHalver);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1001});
  board.Summon(halver).Trigger(halver).Choose({target}).Resolve();
  EXPECT_EQ(target.GetAttack(), 501);
  // A second copy revived by a Gouki card's effect is offered nothing this turn.
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card fodder = board.Place(me, LOCATION_MZONE, kGouki);
  Card second = board.Place(me, LOCATION_GRAVE, kHalver);
  board.Activate(spell).Choose({fodder}).Choose({second}).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(target.GetAttack(), 501);
  board.EndTurn().Resolve();
  EXPECT_EQ(target.GetAttack(), 1001);
}

TEST(Gouki, TheSwapperTradesPlacesWithAGoukiOfAnotherName) {
  Board board;
  Card swapper = board.Place(me, LOCATION_HAND, kSwapper);
  Card gouki = board.Place(me, LOCATION_MZONE, kGouki);
  board.Place(me, LOCATION_MZONE, kSwapper);
  board.Activate(swapper, 0).Choose({gouki}).Resolve();
  EXPECT_TRUE(swapper.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(gouki.IsLocation(LOCATION_HAND));
  board.Place(me, LOCATION_MZONE, kGouki);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSwapper), 0));
}

TEST(Gouki, TheSpellTradesAGoukiOnTheFieldForOneInTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card field = board.Place(me, LOCATION_MZONE, kGouki);
  Card grave = board.Place(me, LOCATION_GRAVE, kGouki);
  board.Activate(spell).Choose({field}).Choose({grave}).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(grave.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSpell)));
}

TEST(Gouki, TheSpellSummonsNothingWhenTheDestroyTargetChangedControl) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card field = board.Place(me, LOCATION_MZONE, kGouki);
  Card grave = board.Place(me, LOCATION_GRAVE, kGouki);
  board.Activate(spell)
      .Choose({field})
      .Choose({grave})
      .Meanwhile([&] { Duel::GetControl(field, opponent); })
      .Resolve();
  EXPECT_TRUE(grave.IsLocation(LOCATION_GRAVE));
}

TEST(Gouki, ThePairSummonsBothAndLocksNonGoukiSummons) {
  Board board;
  Card pair = board.Place(me, LOCATION_HAND, kPair);
  Card partner = board.Place(me, LOCATION_HAND, kGouki);
  board.Activate(pair, 0).Resolve();
  EXPECT_TRUE(pair.IsLocation(LOCATION_MZONE) && partner.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(board.WasShown(partner, opponent));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kGouki)));
}

TEST(Gouki, TheReturnerAttacksOnlyTheStrongestAndNeverDirectly) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kReturner);
  board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card::AttackTargets targets = link.GetAttackableTarget();
  EXPECT_EQ(targets.monsters.size(), 2u);
  EXPECT_FALSE(targets.direct);
}

// Special Summoned by a Gouki card's effect it halves; by another card's effect it does not.
TEST(Gouki, TheHalverHalvesWhenSummonedByAGouki) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card halver = board.Place(me, LOCATION_HAND, kHalver);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Summon(caller).Trigger(caller).Choose({halver}).Trigger(halver).Choose({target}).Resolve();
  EXPECT_EQ(target.GetAttack(), 750);

  Board other;
  Card plain_summoned = other.Place(me, LOCATION_HAND, kHalver);
  other.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  other.SummonByEffect(plain_summoned).NeverOffering(plain_summoned).Resolve();
}

// A Pendulum Summon between GOUKI Scales has no summoning effect: nothing is offered.
TEST(Gouki, TheHalverAnswersNoPendulumSummon) {
  Board board;
  Card halver = board.Place(me, LOCATION_HAND, kHalver);
  board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  LaySummon(board, SummonKind::kPendulum, kGouki, me, halver).play.NeverOffering(halver).Resolve();
  EXPECT_TRUE(halver.IsLocation(LOCATION_MZONE));
}

// A monster effect activated in a zone the negator points to is negated and its card destroyed;
// then a Gouki of another name may be revived. Elsewhere, or for a Spell, it is not offered.
TEST(Gouki, TheNegatorNegatesInTheZonesItPointsTo) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kNegator, {.sequence = 1});
  Card pointed = board.PlaceQuick(me, TYPE_MONSTER);
  Card revived = board.Place(me, LOCATION_GRAVE, kGouki);
  board.Place(me, LOCATION_GRAVE, kNegator);
  board.Activate(pointed).Respond(link).Yes().Choose({revived}).Resolve();
  EXPECT_TRUE(pointed.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  Card again = board.PlaceQuick(me, TYPE_MONSTER);
  ASSERT_EQ(again.GetSequence(), 2);  // also a zone it points to
  board.Activate(again).NeverOffering(link).Resolve();

  Board elsewhere;
  Card other_link = elsewhere.Place(me, LOCATION_MZONE, kNegator, {.sequence = 1});
  for (Card quick :
       {elsewhere.PlaceQuick(opponent, TYPE_MONSTER), elsewhere.PlaceQuick(me, TYPE_SPELL)}) {
    elsewhere.Activate(quick).NeverOffering(other_link).Resolve();
  }
}

// Tributing a Link-3 Gouki allows up to three targets; with nothing but the Tribute to target, the
// effect cannot be used.
TEST(Gouki, TheWarriorLinkTributesForUpToItsRatingInTargets) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kWarriorLink, {.summoned = SUMMON_TYPE_LINK});
  Card tribute = board.Place(me, LOCATION_MZONE, kSummoner);
  EXPECT_EQ(link.GetAttack(), 2800 + 3 * 200);
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 3);
  board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(link).Choose({tribute}).Choose(theirs).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 1);
  EXPECT_EQ(link.GetAttack(), 2800);
  EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
}

TEST(Gouki, TheWarriorLinkNeedsATargetBesidesTheTribute) {
  Board board;
  // Not Link Summoned, so that it is not unaffected by what keeps it from being targeted.
  Card link = board.Place(me, LOCATION_MZONE, kWarriorLink, {.summoned = SUMMON_TYPE_SPECIAL});
  board.Affect(link, EFFECT_CANNOT_BE_EFFECT_TARGET, 1);
  board.Affect(link, EFFECT_UNRELEASABLE_NONSUM, 1);
  Card tribute = board.Place(me, LOCATION_MZONE, kSummoner);
  board.Equip(board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}), tribute);
  EXPECT_FALSE(board.CanActivate(link));
  board.Place(opponent, LOCATION_MZONE, Plain{});
  EXPECT_TRUE(board.CanActivate(link));
}

// The mover takes a Gouki of another name into a zone it points to, and then cannot be destroyed.
TEST(Gouki, TheMoverMovesAGoukiIntoAZoneItPointsTo) {
  Board board;
  Card link = board.Place(me, LOCATION_EMZONE, kMover, {.sequence = 0});
  Card gouki = board.Place(me, LOCATION_MZONE, kGouki, {.sequence = 4});
  board.Place(me, LOCATION_MZONE, kMover, {.sequence = 3});
  board.Activate(link).Choose({gouki}).ChooseZones(Zones{1} << 2).Resolve();
  EXPECT_EQ(gouki.GetSequence(), 2);
  EXPECT_FALSE(board.CanActivate(link));
  board.Destroy(opponent, link).Resolve();
  EXPECT_TRUE(link.IsOnField());
}

// With the Normal Summon spent, a monster can still be summoned into a zone it points to; one event
// that destroys two monsters there gives 400 once, and one outside its zones gives nothing.
TEST(Gouki, TheSummonerGivesAnExtraSummonAndGrowsOnDestruction) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kSummoner, {.sequence = 2});
  Card first = board.Place(me, LOCATION_HAND, Plain{});
  Card second = board.Place(me, LOCATION_HAND, Plain{});
  board.Summon(first).Option(0).InZone(0).Resolve();
  ASSERT_TRUE(board.CanSummon(second));
  board.Summon(second).Resolve();
  EXPECT_EQ(second.GetSequence(), 1);
  Card left = second, right = board.Place(me, LOCATION_MZONE, Plain{}, {.sequence = 3});
  board.Destroy(opponent, Group::FromCards({left, right})).Trigger(link).Resolve();
  EXPECT_EQ(link.GetAttack(), 2300 + 400);
  board.Destroy(opponent, first).NeverOffering(link).Resolve();
  EXPECT_EQ(link.GetAttack(), 2300 + 400);
}

// Returning two linked Gouki monsters negates exactly two of the opponent's cards.
TEST(Gouki, TheReturnerNegatesAsManyCardsAsItReturns) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kReturner, {.sequence = 2});
  Card left = board.Place(me, LOCATION_MZONE, kGouki, {.sequence = 1});
  Card right = board.Place(me, LOCATION_MZONE, kGouki, {.sequence = 3});
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2, {.type = TYPE_EFFECT});
  Card spared = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(link).Choose({left, right}).Choose(theirs).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_HAND) && right.IsLocation(LOCATION_HAND));
  for (Card c : theirs) EXPECT_TRUE(c.IsDisabled());
  EXPECT_FALSE(spared.IsDisabled());
  board.Place(me, LOCATION_MZONE, kGouki, {.sequence = 1});
  EXPECT_FALSE(board.CanActivate(link));
}

// Once per turn for each effect: a second copy in the hand is refused, and the Graveyard effect
// returns a Gouki Link to the Extra Deck, then may add a Gouki monster.
TEST(Gouki, TheSwapperReturnsALinkThenAddsAGouki) {
  Board board;
  Card swapper = board.Place(me, LOCATION_MZONE, kSwapper);
  board.Place(me, LOCATION_MZONE, kSwapper);
  Card link = board.Place(me, LOCATION_GRAVE, kMover);
  board.Place(me, LOCATION_GRAVE, kNegator);
  Card added = board.Place(me, LOCATION_GRAVE, kGouki);
  board.Activate(swapper, 1).Choose({link}).Yes().Choose({added}).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(added.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(added, opponent));
  EXPECT_FALSE(board.CanActivate(swapper, 1));
}

TEST(Gouki, TheSwapperSummonsNothingOnceItLeftTheHand) {
  Board board;
  Card swapper = board.Place(me, LOCATION_HAND, kSwapper);
  Card gouki = board.Place(me, LOCATION_MZONE, kGouki);
  board.Activate(swapper, 0)
      .Choose({gouki})
      .Meanwhile([&] { Duel::SendtoGrave(swapper, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(gouki.IsLocation(LOCATION_MZONE));
}

TEST(Gouki, ThePairAndTheWarriorLinkAreOncePerTurn) {
  Board board;
  Card pair = board.Place(me, LOCATION_HAND, kPair);
  Card partner = board.Place(me, LOCATION_HAND, kGouki);
  Card second = board.Place(me, LOCATION_HAND, kPair);
  board.Activate(pair, 0).Choose({partner}).Resolve();
  board.Place(me, LOCATION_HAND, kGouki);
  EXPECT_FALSE(board.CanActivate(second, 0));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second, 0));

  Board other;
  Card link = other.Place(me, LOCATION_MZONE, kWarriorLink);
  other.Fill(me, LOCATION_MZONE, 2,
             {.type = TYPE_EFFECT | TYPE_LINK, .setcodes = {SET_GOUKI}, .level = 1});
  Group theirs = other.Fill(opponent, LOCATION_MZONE, 2);
  Card tribute = Duel::GetFieldCard(me, LOCATION_MZONE, 1);
  other.Activate(link).Choose({tribute}).Choose({theirs.GetFirst()}).Resolve();
  EXPECT_FALSE(other.CanActivate(link));
  other.EndTurn().Resolve();
  other.EndTurn().Resolve();
  EXPECT_TRUE(other.CanActivate(link));
}

// The Warrior Link is made of Warriors of any kind; the others of Gouki monsters only.
TEST(Gouki, TheLinksTakeTheirOwnMaterials) {
  struct Case {
    Passcode link;
    Plain material;
    bool summoned;
  };
  for (auto [link, material, summoned] : {Case{kWarriorLink, {.race = RACE_WARRIOR}, true},
                                          Case{kWarriorLink, {.race = RACE_AQUA}, false},
                                          Case{kMover, kGouki, true}, Case{kMover, {}, false}}) {
    Board board;
    Card card = board.Place(me, LOCATION_EXTRA, link);
    board.Fill(me, LOCATION_MZONE, 4, material);
    EXPECT_EQ(board.CanSpecialSummon(card), summoned) << link;
  }
}

// The Caller's summon from the hand is chosen at resolution and declared for no player: here the
// cards are the opponent's.
TEST(Gouki, TheCallersSummonIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card caller = board.Place(opponent, LOCATION_HAND, kCaller);
  board.Place(opponent, LOCATION_HAND, kGouki);
  board.Summon(caller)
      .Trigger(caller)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
      .ChooseAny()
      .Resolve();
}

}  // namespace