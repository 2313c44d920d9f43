/*
 * Plays out attacks and Link Summons on a simulated board and checks when certain monsters in the
 * hand, the Graveyard or on the field may answer, and what their effects do. A call on Board
 * yields a Play; its steps name the expected offers, choices and interruptions in order, and
 * Resolve carries it through before the checks read Card and Duel. Most cases come with a refusal
 * in which a single condition fails. Many figures rest on shared defaults: players start at 8000
 * LP, and a monster placed without values is EARTH with 1000 ATK and 1000 DEF.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kBattleEnder = 19665973;
constexpr Passcode kSurvivor = 27352108;
constexpr Passcode kBackRowBurner = 24731453;
constexpr Passcode kPairSummoner = 2810642;
constexpr Passcode kAvenger = 27769400;
// A Continuous Spell remains in its zone, so it is still there to be counted and destroyed when an
// attack is declared.
constexpr Plain kLastingSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};

class BattleSummons : public testing::Test {
 protected:
  // The opponent has the turn because these tests need attacks against me. Keep board declared
  // before attacker: members are initialized in order of declaration, and attacker is placed
  // through board.
  Board board{{.turn_player = opponent}};
  // 1800 ATK beats a plain monster's 1000, and a direct attack that goes through takes 8000 LP
  // down to 6200.
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
};

TEST_F(BattleSummons, AnAttackOnAMonsterIsNoDirectAttack) {
  // The Continuous Spell gives the back row burner something to destroy and the Driver gives the
  // pair its second monster, so the attacked monster is what keeps these two from being offered.
  board.Place(me, LOCATION_SZONE, kLastingSpell);
  board.Place(me, LOCATION_GRAVE, CARD_PSYFRAME_DRIVER);
  Play attack = board.Attack(attacker, board.Place(me, LOCATION_MZONE));
  // Each expectation is added to the same Play, whose returned value is not needed here, hence the
  // cast.
  for (Passcode code : {kBattleEnder, kSurvivor, kBackRowBurner, kPairSummoner}) {
    (void)attack.NeverOffering(board.Place(me, LOCATION_HAND, code));
  }
  attack.Resolve();
}

TEST_F(BattleSummons, TheSummonEndsTheBattlePhaseAndTheMonsterIsBanishedOnLeaving) {
  Card monster = board.Place(me, LOCATION_HAND, kBattleEnder);
  board.Attack(attacker).Trigger(monster).Resolve();
  EXPECT_TRUE(Duel::IsMainPhase2());
  // Untouched LP show that the 1800 damage of the direct attack was never dealt.
  EXPECT_EQ(Duel::GetLP(me), 8000);
  std::vector<Effect> rule = monster.GetCardEffect(EFFECT_LEAVE_FIELD_REDIRECT);
  // This must be an ASSERT, because front() on an empty vector is undefined behavior.
  ASSERT_EQ(rule.size(), 1u);
  EXPECT_EQ(rule.front().GetDescription(), aux::SystemString(3300));
  board.Destroy(opponent, monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED));
}

TEST_F(BattleSummons, WithoutTheSummonTheBattlePhaseGoesOn) {
  Card monster = board.Place(me, LOCATION_HAND, kBattleEnder);
  // The monster leaves the hand while its link waits, so it cannot be summoned. The end of the
  // Battle Phase depends on that summon: here the attack goes on and deals its 1800, leaving 6200.
  board.Attack(attacker)
      .Trigger(monster)
      .Meanwhile([&] { Duel::SendtoGrave(monster, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(Duel::IsBattlePhase());
  EXPECT_EQ(Duel::GetLP(me), 6200);
}

TEST_F(BattleSummons, TheSurvivorStandsForTheTurnAtHalfDamage) {
  Card monster = board.Place(me, LOCATION_HAND, kSurvivor);
  // The monster has 400 ATK, so the battle would cost 1800 - 400 = 1400; half of that is 700,
  // leaving 7300. It loses the battle but stays on the field.
  board.Attack(attacker).Trigger(monster).By(opponent).Yes().Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
  std::vector<Effect> guard = monster.GetCardEffect(EFFECT_INDESTRUCTABLE_BATTLE);
  ASSERT_EQ(guard.size(), 1u);
  EXPECT_EQ(guard.front().GetDescription(), aux::SystemString(3000));
  EXPECT_EQ(Duel::GetLP(me), 8000 - 700);
  // Protection and halving both last for that turn only. In the next one the same two monsters
  // battle again, the full 1400 is dealt and LP fall from 7300 to 5900.
  board.EndTurn().Resolve();
  board.Attack(monster, attacker).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000 - 700 - 1400);
}

TEST(BattleSummonsAsMaterial, BothPlayersMayRecoverAMonster) {
  for (bool accepted : {true, false}) {
    Board board;
    Card material = board.Place(me, LOCATION_MZONE, kSurvivor);
    Card link = board.Place(me, LOCATION_EXTRA, {.type = TYPE_LINK, .level = 1});
    Link::AddProcedure(link, {.min = 1, .max = 1});
    // Each Graveyard holds one fitting card and one that does not fit: mine needs a DARK monster,
    // so the plain EARTH one is out, while the opponent's needs just a monster, so the Spell is
    // out.
    Card dark = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
    board.Place(me, LOCATION_GRAVE);
    Card theirs = board.Place(opponent, LOCATION_GRAVE);
    board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
    Play summon = board.SpecialSummon(link).Choose(material).Trigger(material);
    (accepted ? summon.By(opponent).Yes() : summon.By(opponent).No()).Resolve();
    EXPECT_TRUE(dark.IsLocation(LOCATION_HAND));
    // Only the opponent's card follows the opponent's answer; mine comes back in both rounds.
    EXPECT_EQ(theirs.IsLocation(LOCATION_HAND), accepted);
  }
}

TEST(BattleSummonsAsMaterial, TheDarkMonsterIsTargetedOnceATurnByName) {
  Board board;
  Group materials = Group::FromCards(
      {board.Place(me, LOCATION_MZONE, kSurvivor), board.Place(me, LOCATION_MZONE, kSurvivor)});
  Group links = board.Fill(me, LOCATION_EXTRA, 2, {.type = TYPE_LINK, .level = 1});
  for (Card link : links) Link::AddProcedure(link, {.min = 1, .max = 1});
  Card dark = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  // A second DARK monster stays behind as a legal target, so the later refusal cannot come from an
  // empty Graveyard.
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  Group targeted;
  // The watcher records which cards become targets. Checking the hand alone would not tell a
  // target from a card picked at resolution.
  DuelWatcher(dark, EVENT_BECOME_TARGET)
      .SetOperation([&](const Call& call) { targeted = call.eg; })
      .RegisterFor(me);
  board.SpecialSummon(links[0]).Choose(materials[0]).Trigger(materials[0]).Choose(dark).Resolve();
  EXPECT_TRUE(targeted.IsContains(dark) && dark.IsLocation(LOCATION_HAND));
  // The first Link Monster has to leave to make room, since a Link Monster from the Extra Deck
  // cannot go to just any Monster Zone. The second material is another copy, which shows that the
  // limit goes by name.
  board.SendToGrave(me, links[0]).Resolve();
  board.SpecialSummon(links[1]).Choose(materials[1]).NeverOffering(materials[1]).Resolve();
}

TEST_F(BattleSummons, AFaceDownDefenderCallsNoMachine) {
  Card monster = board.Place(me, LOCATION_GRAVE, 10642488);
  Card hidden = board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.Attack(attacker, hidden).NeverOffering(monster).Resolve();
}

TEST_F(BattleSummons, ThePairStaysAwayIfThisCardLeftTheHand) {
  Card monster = board.Place(me, LOCATION_HAND, kPairSummoner);
  Card driver = board.Place(me, LOCATION_DECK, CARD_PSYFRAME_DRIVER);
  board.Attack(attacker)
      .Trigger(monster)
      .Meanwhile([&] { Duel::SendtoGrave(monster, REASON_EFFECT); })
      .Resolve();
  // Nothing is done by halves: without the monster in hand the Driver is not fetched and the
  // attacker is not destroyed.
  EXPECT_TRUE(driver.IsLocation(LOCATION_DECK) && attacker.IsOnField());
}

TEST_F(BattleSummons, TheBackRowIsBurnedButNotTheFieldSpell) {
  Card monster = board.Place(me, LOCATION_HAND, kBackRowBurner);
  Card field = board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  // A Field Spell alone is not enough: with nothing else in the back row the direct attack draws
  // no offer.
  board.Attack(board.Place(opponent, LOCATION_MZONE)).NeverOffering(monster).Resolve();
  Group row = board.Fill(me, LOCATION_SZONE, 2, kLastingSpell);
  // The announced destruction must be exactly the two Continuous Spells, without the Field Spell.
  // The opponent ends up at 8000 - 400 = 7600, and my LP are not checked.
  board.Attack(attacker)
      .Trigger(monster)
      .Inspect([&] { EXPECT_TRUE(Duel::GetOperationInfo(1, CATEGORY_DESTROY)->cards.Equal(row)); })
      .By(opponent)
      .No()
      .Resolve();
  EXPECT_FALSE(row.IsExists(&Card::IsOnField));
  EXPECT_TRUE(field.IsOnField());
  EXPECT_EQ(Duel::GetLP(opponent), 7600);
  // The lock binds only me and spares Machines: a plain monster is barred for me but not for the
  // opponent, and a Machine stays possible for me.
  Card warrior = board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, warrior));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, warrior));
  EXPECT_TRUE(
      Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, {.race = RACE_MACHINE})));
}

TEST(BattleSummonsOfAPair, TheBattlePhaseEndsOnlyWithTheAttackerAndThePairIsBanished) {
  for (bool attacker_stays : {true, false}) {
    Board board({.turn_player = opponent});
    Card attacker = board.Place(opponent, LOCATION_MZONE);
    Card monster = board.Place(me, LOCATION_HAND, kPairSummoner);
    Card driver = board.Place(me, LOCATION_DECK, CARD_PSYFRAME_DRIVER);
    Card spare = board.Place(me, LOCATION_GRAVE, CARD_PSYFRAME_DRIVER);
    // An empty Card makes the interruption do nothing, so one script serves both rounds. Otherwise
    // the attacker is back in the hand at resolution: the pair still comes, but nothing is
    // destroyed and the Battle Phase goes on.
    board.Attack(attacker)
        .Trigger(monster)
        .Meanwhile([&] { Duel::SendtoHand(attacker_stays ? Card() : attacker, REASON_EFFECT); })
        .Choose(driver)  // its player picks the one that comes
        .Resolve();
    EXPECT_TRUE(spare.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(attacker.IsLocation(LOCATION_GRAVE), attacker_stays);
    EXPECT_EQ(Duel::IsMainPhase2(), attacker_stays);
    EXPECT_TRUE(monster.IsInMainMZone(me) && driver.IsInMainMZone(me));
    board.EndTurn().Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED) && driver.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(driver.GetReasonPlayer(), me);  // by the player's own End Phase effect
  }
}

// The End Phase of the turn is the only one: one of the pair that could not be banished there
// stays.
TEST_F(BattleSummons, OneOfThePairThatOutlastsItsEndPhaseStays) {
  Card monster = board.Place(me, LOCATION_HAND, kPairSummoner);
  Card driver = board.Place(me, LOCATION_DECK, CARD_PSYFRAME_DRIVER);
  board.Attack(attacker).Trigger(monster).Resolve();
  Effect kept = board.Affect(driver, EFFECT_CANNOT_REMOVE);
  board.EndTurn().Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(driver.IsInMainMZone(me));
  // With the protection lifted nothing would stop a second attempt, so the Driver staying through
  // the next End Phase shows that none is made.
  kept.Reset();
  board.EndTurn().Resolve();
  EXPECT_TRUE(driver.IsInMainMZone(me));
}

TEST_F(BattleSummons, OneOfThePairThatStayedInTheHandIsNotBanished) {
  Card monster = board.Place(me, LOCATION_HAND, kPairSummoner);
  Card driver = board.Place(me, LOCATION_GRAVE, CARD_PSYFRAME_DRIVER);
  // This effect on the player lets the monster answer although the attack has a target, which the
  // first test shows is otherwise refused.
  board.Affect(me, CARD_PSYFRAME_LAMBDA);
  board.Attack(attacker, board.Place(me, LOCATION_MZONE))
      .Trigger(monster)
      .Meanwhile([&] { board.Affect(monster, EFFECT_CANNOT_SPECIAL_SUMMON); })
      .Resolve();
  board.EndTurn().Resolve();
  // The Driver came alone and is banished in the End Phase. The monster was barred from a Special
  // Summon by then, never left the hand, and must not be banished from there.
  EXPECT_TRUE(driver.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanSummon(monster) || board.CanSet(monster));
}

TEST_F(BattleSummons, ThePairCannotComeOneAtATime) {
  Card monster = board.Place(me, LOCATION_HAND, kPairSummoner);
  board.Place(me, LOCATION_HAND, CARD_PSYFRAME_DRIVER);
  // Both monsters are in hand and the attack is direct, so only this limit to one Special Summon
  // at a time holds back the offer.
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  board.Attack(attacker).NeverOffering(monster).Resolve();
}

// The check comes again at resolution: under the rule by then, neither of the two comes.
TEST_F(BattleSummons, ThePairStaysAwayIfOneAtATimeComesMeanwhile) {
  Card monster = board.Place(me, LOCATION_HAND, kPairSummoner);
  Card driver = board.Place(me, LOCATION_HAND, CARD_PSYFRAME_DRIVER);
  board.Attack(attacker)
      .Trigger(monster)
      .Meanwhile([&] { board.Affect(me, CARD_BLUEEYES_SPIRIT); })
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND) && driver.IsLocation(LOCATION_HAND));
  // The attacker survives as well, since its destruction depends on the pair having come.
  EXPECT_TRUE(attacker.IsOnField());
}

TEST(BattleSummonsFromTheGraveyard, TheOtherLightMachinesGainAttack) {
  Board board;
  Card monster = board.Place(me, LOCATION_GRAVE, 10642488);
  Card machine =
      board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE});
  Card other = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  // A direct attack does not call the monster, and it costs the opponent 1000.
  board.Attack(other).NeverOffering(monster).Resolve();
  // The LIGHT Machine gains 1200: 2200 against 1000 deals 1200, leaving 5800. The other Machine is
  // EARTH and stays at 1000, and the summoned monster does not raise its own ATK.
  board.Attack(machine, board.Place(opponent, LOCATION_MZONE)).Trigger(monster).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1000 - 1200);
  EXPECT_EQ(other.GetAttack(), 1000);
  EXPECT_EQ(monster.GetAttack(), monster.GetBaseAttack());
  board.Destroy(opponent, monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED));
  // Once per turn by name.
  Card copy = board.Place(me, LOCATION_GRAVE, 10642488);
  // A plain monster's battle would do, as the next test shows, so the copy is held back by the
  // first one's use this turn.
  Card third = board.Place(me, LOCATION_MZONE);
  board.Attack(third, board.Place(opponent, LOCATION_MZONE)).NeverOffering(copy).Resolve();
}

// The battle is judged as the attack is declared: the player's monster that its own trigger's cost
// banished and returned before this link is made still calls it from the Graveyard.
TEST(BattleSummonsFromTheGraveyard, TheMachineAnswersAnAttackerThatLeftTheBattleSince) {
  Board board;
  Card monster = board.Place(me, LOCATION_GRAVE, 10642488);
  Card attacker = board.Place(me, LOCATION_MZONE);
  // Being forced, the attacker's own trigger goes on the chain before the optional one from the
  // Graveyard, so the attacker has already left and returned when the monster is offered.
  board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, BanishAndReturnItself, /*forced=*/true);
  board.Attack(attacker, board.Place(opponent, LOCATION_MZONE))
      .Forced(attacker)
      .Trigger(monster)
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
}

TEST_F(BattleSummons, TheWallThatLeftTheHandMeanwhileStaysAway) {
  Card wall = board.Place(me, LOCATION_HAND, 2414168);
  board.Attack(attacker)
      .Trigger(wall)
      .Meanwhile([&] { Duel::SendtoGrave(wall, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(wall.IsLocation(LOCATION_GRAVE));
}

TEST_F(BattleSummons, TheWallGainsTheDamageAndLendsItsDefense) {
  Card wall = board.Place(me, LOCATION_HAND, 2414168);
  board.Attack(attacker).Trigger(wall).Resolve();
  // The Wall's ATK now equals the 1800 of the direct attack.
  EXPECT_EQ(wall.GetAttack(), 1800);
  Card spare = board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEUP_DEFENSE});
  Card defender = board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEUP_DEFENSE});
  Group more = board.Fill(opponent, LOCATION_MZONE, 3, {.attack = 2000});
  // Declining does not use up the effect: the spare falls with its own 1000 DEF, and the Wall may
  // still answer the next attack.
  board.Attack(more[0], spare).Decline(wall).Resolve();
  EXPECT_TRUE(spare.IsLocation(LOCATION_GRAVE));
  // The Wall lends 1400 DEF, so the defender stands at 2400 against 2000 and the opponent loses
  // 400. The gain is gone after the battle, when DEF reads 1000 again.
  board.Attack(more[1], defender).Trigger(wall).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7600);
  EXPECT_EQ(defender.GetDefense(), 1000);
  // The effect is spent for the turn, so 2000 ATK beats the defender's bare 1000 DEF.
  board.Attack(more[2], defender).NeverOffering(wall).Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
}

TEST_F(BattleSummons, AWallTurnedFaceDownMeanwhileLendsNothing) {
  Card wall = board.Place(me, LOCATION_MZONE, 2414168);
  Card defender = board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEUP_DEFENSE});
  // Face-down at resolution, the Wall adds nothing, and 1800 ATK destroys the defender with its
  // 1000 DEF.
  board.Attack(attacker, defender)
      .Trigger(wall)
      .Meanwhile([&] { Duel::ChangePosition(wall, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
}

// Taken by the opponent while its link waits, the Wall is still the card the link holds and still
// lends its DEF; banished and returned, it is a new card and lends nothing.
TEST(BattleSummonsWall, TheWallLendsItsDefenseOnlyWhileTheLinkStillHoldsIt) {
  struct Case {
    WhileItWaits befalls;
    bool lends;
  };
  for (Case row : {Case{kTaken, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(row.befalls.what);
    Board board({.turn_player = opponent});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
    Card wall = board.Place(me, LOCATION_MZONE, 2414168);
    Card defender = board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEUP_DEFENSE});
    board.Attack(attacker, defender)
        .Trigger(wall)
        .Meanwhile([&] { row.befalls.befalls(wall); })
        .Resolve();
    EXPECT_EQ(defender.IsLocation(LOCATION_MZONE), row.lends);
    // With the loan, 2400 DEF against 1800 ATK costs the opponent 600; without it the defender is
    // destroyed and nobody loses LP.
    EXPECT_EQ(Duel::GetLP(opponent), row.lends ? 8000 - 600 : 8000);
  }
}

TEST_F(BattleSummons, BattleDamageBringsACompanionOfNoMoreAttack) {
  Card monster = board.Place(me, LOCATION_HAND, 17988746);
  // The pair of 1800 and 1801 marks the limit: a companion may equal the 1800 battle damage but
  // not exceed it.
  Card equal = board.Place(me, LOCATION_HAND, {.attack = 1800});
  board.Place(me, LOCATION_HAND, {.attack = 1801});
  // Effect damage must not trigger the monster, so this is tried first, with the same hand that
  // answers battle damage afterwards.
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 500, REASON_EFFECT); })
      .NeverOffering(monster)
      .Resolve();
  board.Attack(attacker).Trigger(monster).Yes().Resolve();
  EXPECT_TRUE(monster.IsOnField() && equal.IsOnField());
}

TEST(BattleSummonsAfterARout, TheDeclaredAttributeIsDestroyedAndLockedWhileTheMonsterStays) {
  for (Attribute declared : {ATTRIBUTE_EARTH, ATTRIBUTE_LIGHT}) {
    Board board({.turn_player = opponent});
    Card avenger = board.Place(me, LOCATION_HAND, kAvenger);
    Group mine = board.Fill(me, LOCATION_MZONE, 2);
    Group theirs = board.Fill(opponent, LOCATION_MZONE, 2, {.attribute = declared, .attack = 1800});
    Card held = board.Place(opponent, LOCATION_HAND, {.attribute = declared});
    Card other = board.Place(opponent, LOCATION_HAND, {.attribute = ATTRIBUTE_FIRE});
    // One defender is still standing after the first battle, so the monster is offered only after
    // the second.
    board.Attack(theirs[0], mine[0]).NeverOffering(avenger).Resolve();
    board.Attack(theirs[1], mine[1]).Trigger(avenger).Announce(declared).Resolve();
    board.ToMainPhase2().Resolve();
    // The avenger is LIGHT itself: declaring LIGHT destroys it along with the opponent's monsters,
    // and the lock on that attribute ends with it. Declaring EARTH leaves it on the field and the
    // lock in force.
    bool stays = declared != ATTRIBUTE_LIGHT;
    EXPECT_FALSE(theirs.IsExists(&Card::IsOnField));
    EXPECT_EQ(avenger.IsOnField(), stays);
    EXPECT_EQ(board.CanSummon(held), !stays);
    EXPECT_EQ(Duel::IsPlayerCanSpecialSummon(opponent, held), !stays);
    EXPECT_TRUE(board.CanSummon(other));
  }
}

TEST(BattleSummonsAfterARout, TurnedFaceDownBeforeTheDeclarationItLocksNothingOnceFlipped) {
  Board board({.turn_player = opponent});
  Card avenger = board.Place(me, LOCATION_HAND, kAvenger);
  Group mine = board.Fill(me, LOCATION_MZONE, 2);
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2, {.attack = 1800});
  // Held is EARTH like the attribute declared below, so a lock, if there were one, would catch it.
  Card held = board.Place(opponent, LOCATION_HAND);
  board.Attack(theirs[0], mine[0]).NeverOffering(avenger).Resolve();
  // The avenger is turned face-down after its summon, while the link that asks for the attribute
  // still waits. The destruction goes ahead, but no lock is tied to the avenger.
  board.Attack(theirs[1], mine[1])
      .Trigger(avenger)
      .Forced(avenger)
      .Meanwhile([&] { Duel::ChangePosition(avenger, POS_FACEDOWN_DEFENSE); })
      .Announce(ATTRIBUTE_EARTH)
      .Resolve();
  EXPECT_FALSE(theirs.IsExists(&Card::IsOnField));
  board.ToMainPhase2().Resolve();
  // Turning it face-up again must not bring the lock to life later.
  board.ChangePosition(me, avenger, POS_FACEUP_ATTACK).Resolve();
  EXPECT_TRUE(board.CanSummon(held));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, held));
}

TEST(BattleSummonsAfterARout, OneDefenderOrABanishedOneIsNoRout) {
  for (int defenders : {1, 2}) {
    Board board({.turn_player = opponent});
    Card avenger = board.Place(me, LOCATION_HAND, kAvenger);
    Group mine = board.Fill(me, LOCATION_MZONE, defenders);
    Group theirs = board.Fill(opponent, LOCATION_MZONE, defenders, {.attack = 1800});
    // With two defenders the second is banished instead of going to the Graveyard, so not all of
    // them count as lost there. With one defender, its loss alone is too little.
    if (defenders == 2) board.Affect(mine[1], EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED);
    for (int i = 0; i < defenders; ++i)
      board.Attack(theirs[i], mine[i]).NeverOffering(avenger).Resolve();
    // Summoned by another effect, the avenger destroys nothing: its follow-up belongs to its own
    // summon after a rout.
    board.SummonByEffect(avenger).Resolve();
    EXPECT_TRUE(theirs[0].IsOnField());
  }
}

TEST(BattleSummonsAfterARout, ADefenderThatLeftAndCameBackIsNoLongerOneOfTheStart) {
  Board board({.turn_player = opponent});
  Card avenger = board.Place(me, LOCATION_HAND, kAvenger);
  Group mine = board.Fill(me, LOCATION_MZONE, 2);
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2, {.attack = 1800});
  // The Battle Phase must begin before the defender leaves, because the monsters that count are
  // those present at its start.
  board.ToBattlePhase().Resolve();
  board
      .Do(opponent,
          [&](const Call&) {
            Duel::Remove(mine[0], POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
            Duel::ReturnToField(mine[0]);
          })
      .Resolve();
  // Without this check a defender that failed to return would leave the refusals below proving
  // nothing about returned cards.
  ASSERT_TRUE(mine[0].IsLocation(LOCATION_MZONE));
  board.Attack(theirs[0], mine[0]).NeverOffering(avenger).Resolve();
  board.Attack(theirs[1], mine[1]).NeverOffering(avenger).Resolve();
  EXPECT_FALSE(mine.IsExists(&Card::IsOnField));
  EXPECT_TRUE(avenger.IsLocation(LOCATION_HAND));
}

}  // namespace
