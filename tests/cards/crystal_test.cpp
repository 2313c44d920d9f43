/*
 * Plays scripted duels around the Crystal Beasts, which can stay on the field as Continuous Spells
 * when destroyed, and around the cards that feed on them. Each test sets up a Board, chains the
 * expected offers, choices and refusals onto a play, and resolves it before checking where the
 * cards ended up. Placements travel as a custom event: ListenForPlacements must be called before
 * the play whose announcements matter, and Heard() then returns what was recorded in the state of
 * the current duel. Most refusals are tested with every other condition met, so that a single rule
 * explains them.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kBeast = 21698716;
constexpr Passcode kGuardian = 18847598;  // negates attacks and targeting activations
constexpr Passcode kRaider = 19963185;    // lets Advanced Crystal Beasts attack directly
constexpr Passcode kAdvancedDark = 12644061;
constexpr Passcode kPendulum = 14469229;
constexpr Passcode kEquip = 10004783;
constexpr Passcode kSanctum = 10938846;  // extra summon, trade, bounce on placement
constexpr Passcode kFill = 11136371;
constexpr Passcode kNegation = 11155484;
constexpr Passcode kCall = 12877076;
constexpr Passcode kRainbowNamed = 40854824;

// Has the set code but no effect of its own: when destroyed it goes to the Graveyard without a
// question, where kBeast would be asked whether it stays. Its ATK is the default of 1000, which
// the damage figures below build on.
const Plain kPlainBeast = {.type = TYPE_EFFECT, .setcodes = {SET_CRYSTAL_BEAST}};
const Plain kUltimate = {.type = TYPE_EFFECT, .setcodes = {SET_ULTIMATE_CRYSTAL}, .level = 8};

bool IsContinuousSpell(Card c) {
  // The type must match exactly, so a card that still carries a monster bit beside Spell and
  // Continuous fails the check.
  return c.IsLocation(LOCATION_SZONE) && c.IsFaceup() &&
         c.GetType() == (TYPE_SPELL | TYPE_CONTINUOUS);
}

// Counts the announcements of placements, and remembers the last one's values.
struct Announcements {
  int count = 0;
  Duel::Event last;
};

// Nothing here resets the count, yet loops expect exactly 1 in each pass; that works because each
// new Board starts with fresh duel state.
Announcements& Heard() { return Duel::State<Announcements>(); }

void ListenForPlacements(Board& board) {
  // The listener sits among the banished cards, where it takes up no zone and is no candidate for
  // the effects under test.
  Card listener = board.Place(me, LOCATION_REMOVED);
  // The event is a custom one numbered from a card's passcode. The operation captures nothing and
  // writes through Heard(), so the record lives with the duel and not with a local variable of the
  // test.
  DuelWatcher(listener, EVENT_CUSTOM + CARD_CRYSTAL_TREE)
      .SetOperation([](const Call& call) {
        ++Heard().count;
        Heard().last = {
            .eg = call.eg, .ep = call.ep, .ev = call.ev, .re = call.re, .r = call.r, .rp = call.rp};
      })
      .RegisterFor(PLAYER_0);
}

// ---- The Crystal Beasts

TEST(Crystal, ADestroyedBeastStaysAsAContinuousSpellAndIsAnnounced) {
  for (Passcode code : {kBeast, kGuardian, kRaider}) {
    Board board;
    // The guardian and the raider destroy themselves without this Field Spell, so it has to be in
    // place before they are.
    board.Place(me, LOCATION_FZONE, kAdvancedDark);
    ListenForPlacements(board);
    Card beast = board.Place(me, LOCATION_MZONE, code);
    // The opponent destroys the Beast, but the question whether it stays goes to its controller,
    // hence By(me) before the answer.
    board.Destroy(opponent, beast).By(me).Yes().Resolve();
    EXPECT_TRUE(IsContinuousSpell(beast)) << code;
    ASSERT_EQ(Heard().count, 1);
    EXPECT_TRUE(Heard().last.eg.IsContains(beast));
    // The announcement names no player as affected and gives no reason; what identifies it is the
    // Beast's controller as the responsible player and an effect whose handler is the Beast.
    EXPECT_EQ(Heard().last.ep, PLAYER_0);
    EXPECT_EQ(Heard().last.rp, me);
    EXPECT_EQ(Heard().last.r, REASON_NONE);
    EXPECT_EQ(Heard().last.re.GetHandler(), beast);
  }
}

TEST(Crystal, OnlyAFaceupBeastDestroyedInTheMonsterZoneStays) {
  struct Case {
    Location from;
    Position position;
    Reason reason;
  };
  // Each row breaks one condition and keeps the others: the first Beast is face-down, the second
  // is sent without being destroyed, and the third is destroyed in the hand.
  for (auto [from, position, reason] :
       {Case{LOCATION_MZONE, POS_FACEDOWN_DEFENSE, REASON_DESTROY | REASON_EFFECT},
        {LOCATION_MZONE, POS_FACEUP_ATTACK, REASON_EFFECT},
        {LOCATION_HAND, POS_NONE, REASON_DESTROY | REASON_EFFECT}}) {
    Board board;
    ListenForPlacements(board);
    Card beast = board.Place(me, from, kBeast, {.position = position});
    // Sending with an explicit reason lets a row leave out REASON_DESTROY, which Board::Destroy
    // could not do. No answer is scripted, since no question should come.
    board.Do(opponent, [&](const Call&) { Duel::SendtoGrave(beast, reason); }).Resolve();
    EXPECT_TRUE(beast.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Heard().count, 0);
  }
}

TEST(Crystal, TheBeastPutsAFaceupBeastOnTopOfTheDeckOncePerTurn) {
  Board board;
  Card beast = board.Place(me, LOCATION_MZONE, kBeast);
  Card placed = board.Place(me, LOCATION_SZONE, kPlainBeast, {.position = POS_FACEUP});
  Card facedown = board.Place(me, LOCATION_MZONE, kPlainBeast, {.position = POS_FACEDOWN_DEFENSE});
  Card theirs = board.Place(opponent, LOCATION_MZONE, kPlainBeast);
  // The Beast may pick itself as well as a Beast in the Spell & Trap Zone. The face-down one and
  // the opponent's are placed only to be missing from the offer.
  board.Activate(beast).Offering({beast, placed}).Choose({placed}).Resolve();
  EXPECT_TRUE(placed.IsLocation(LOCATION_DECK));
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), placed);
  // The Beast is still face-up and could target itself, so the refusal is the once-per-turn limit.
  EXPECT_FALSE(board.CanActivate(beast));
  (void)facedown, (void)theirs;
}

TEST(Crystal, TheBeastLeavesATargetThatWasTurnedFacedown) {
  Board board;
  Card beast = board.Place(me, LOCATION_MZONE, kBeast);
  Card other = board.Place(me, LOCATION_MZONE, kPlainBeast);
  // The target is turned face-down between activation and resolution; it no longer qualifies and
  // must not go to the Deck.
  board.Activate(beast)
      .Choose({other})
      .Meanwhile([&] { Duel::ChangePosition(other, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

TEST(Crystal, AdvancedBeastsLiveOnlyUnderAdvancedDarkOnEitherField) {
  // 0 stands for no Field Spell, 1 for mine and 2 for the opponent's; either player's copy keeps
  // the monsters alive.
  for (auto [where, stays] : {std::pair(0, false), {1, true}, {2, true}}) {
    Board board;
    if (where == 1) board.Place(me, LOCATION_FZONE, kAdvancedDark);
    if (where == 2) board.Place(opponent, LOCATION_FZONE, kAdvancedDark);
    Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
    Card raider = board.Place(me, LOCATION_MZONE, kRaider);
    // No card is played here: the step gives the monsters' own destruction a chance to happen
    // before their locations are read.
    board.Settle().Resolve();
    EXPECT_EQ(guardian.IsLocation(LOCATION_MZONE), stays);
    EXPECT_EQ(raider.IsLocation(LOCATION_MZONE), stays);
    if (!stays) {
      EXPECT_TRUE(guardian.IsLocation(LOCATION_GRAVE));
    }
  }
}

TEST(Crystal, TheGuardianNegatesAnAttackOnAnAdvancedBeastOncePerTurn) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_FZONE, kAdvancedDark);
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  Card other = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_ADVANCED_CRYSTAL_BEAST}});
  Card plain = board.Place(me, LOCATION_MZONE, kPlainBeast);
  // Three attackers, since each has one attack in the turn: one at a plain Beast, one that is
  // negated, and one after the negation is used up.
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card third = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(first, plain).NeverOffering(guardian).Resolve();
  EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));
  board.Attack(second, other).Trigger(guardian).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  // The guardian would qualify as a target to protect, but its use is spent. It is then asked
  // whether to stay as a Continuous Spell, and the refusal sends it to the Graveyard.
  board.Attack(third, guardian).NeverOffering(guardian).By(me).No().Resolve();
  EXPECT_TRUE(guardian.IsLocation(LOCATION_GRAVE));
}

// The negation asks nothing of the Guardian once its link is made: banished and returned, or turned
// face-down and up, while the link waits, it still stops the attack.
TEST(Crystal, TheGuardianNegatesTheAttackWhateverBefallsItMeanwhile) {
  for (WhileItWaits befalls : {kBanishedAndReturned, kTurnedFaceDownAndUp}) {
    SCOPED_TRACE(befalls.what);
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_FZONE, kAdvancedDark);
    Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
    Card other = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_ADVANCED_CRYSTAL_BEAST}});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, other)
        .Trigger(guardian)
        .Meanwhile([&] { befalls.befalls(guardian); })
        .Resolve();
    EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
    // An attack that went through would have cost 3000 - 1000 = 2000 Life Points.
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(Crystal, TheGuardianDeclinesAnAttack) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_FZONE, kAdvancedDark);
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian, {.position = POS_FACEUP_DEFENSE});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Attack(attacker, guardian).Decline(guardian).Resolve();
  // The declined attack goes on: 1000 ATK runs into the guardian's 1200 DEF, and the attacking
  // player takes the difference of 200.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 200);
}

// A Trap of the player's that destroys the card it targets.
Card PlaceTargetingTrap(Board& board, Player player) {
  Card trap = board.Place(player, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // The target is picked on activation and flagged as such, because the guardian answers
  // activations that target; a card chosen at resolution would give it nothing to answer.
  Activation(trap)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget([](const Call& call) {
        return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                      Both(LOCATION_ONFIELD).Where(&Card::IsFaceup));
      })
      .SetOperation(step::DestroyTargets)
      .Register();
  return trap;
}

TEST(Crystal, TheGuardianNegatesOnlyAnOpponentsActivationThatTargetsWhatItGuards) {
  struct Case {
    Player user;
    int target;  // 0 the guardian, 1 the Field Spell, 2 a plain Crystal Beast, 3 a face-down one
    bool offered;
  };
  // The guardian covers itself and the Field Spell but not a Beast outside the Advanced ones, and
  // it ignores its own player's Trap even when that Trap targets it.
  for (auto [user, target, offered] :
       {Case{opponent, 0, true}, {opponent, 1, true}, {opponent, 2, false}, {me, 0, false}}) {
    Board board({.turn_player = user});
    Card field = board.Place(me, LOCATION_FZONE, kAdvancedDark);
    Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
    Card plain = board.Place(me, LOCATION_MZONE, kPlainBeast);
    Card trap = PlaceTargetingTrap(board, user);
    Card aimed = target == 0 ? guardian : target == 1 ? field : plain;
    // The play is kept in a variable because its continuation differs by row; nothing more is
    // added to it until the branch below is known.
    Play play = board.Activate(trap).Choose({aimed});
    if (offered) {
      play.Respond(guardian).Resolve();
      EXPECT_TRUE(aimed.IsOnField());
      EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
      // A second Trap at the same card shows the limit of one negation per turn. If the guardian
      // is the target, its question about staying must be answered too; the Field Spell has no
      // such question.
      Card again = PlaceTargetingTrap(board, user);
      Play second = board.Activate(again).Choose({aimed}).NeverOffering(guardian);
      (aimed == guardian ? second.By(me).No() : second).Resolve();
    } else {
      (aimed == guardian ? play.NeverOffering(guardian).By(me).No() : play.NeverOffering(guardian))
          .Resolve();
    }
  }
}

TEST(Crystal, AdvancedBeastsAttackDirectlyForHalfWhileTheOpponentHasAMonster) {
  // The guardian's 1800 ATK is halved to 900 if the opponent has a monster to bypass, leaving
  // 7100. Against an empty field the attack is an ordinary direct one, leaving 6200.
  for (auto [opposed, damage] : {std::pair(true, 900), {false, 1800}}) {
    Board board;
    board.Place(me, LOCATION_FZONE, kAdvancedDark);
    // The raider does not attack here; it is on the field only to let the guardian attack
    // directly.
    board.Place(me, LOCATION_MZONE, kRaider);
    Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
    if (opposed) board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(guardian).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - damage) << opposed;
  }
}

TEST(Crystal, AdvancedDarkMakesBeastsDarkInTheMonsterZonesAndGraveyardsOnly) {
  Board board;
  board.Place(me, LOCATION_FZONE, kAdvancedDark);
  Card mine = board.Place(me, LOCATION_MZONE, kBeast);
  Card theirs = board.Place(opponent, LOCATION_GRAVE, kBeast);
  // The same Beast card as above, but in the Spell & Trap Zone, which the attribute change does
  // not reach.
  Card placed = board.Place(me, LOCATION_SZONE, kBeast, {.position = POS_FACEUP});
  Card plain = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  EXPECT_TRUE(mine.IsAttribute(ATTRIBUTE_DARK));
  EXPECT_TRUE(theirs.IsAttribute(ATTRIBUTE_DARK));
  EXPECT_FALSE(placed.IsAttribute(ATTRIBUTE_DARK));
  EXPECT_TRUE(plain.IsAttribute(ATTRIBUTE_LIGHT));
}

TEST(Crystal, ANecroValleyEffectKeepsAGraveyardBeastItsAttribute) {
  for (bool protects : {true, false}) {
    Board board;
    board.Place(me, LOCATION_FZONE, kAdvancedDark);
    Card beast = board.Place(me, LOCATION_GRAVE, kBeast);
    // The protection depends on what the effect's operation returns, not on the effect merely
    // being present: when it returns false, the Beast turns DARK as usual.
    board.Affect(beast, EFFECT_NECRO_VALLEY).SetOperation([protects](Effect, Card) {
      return protects;
    });
    EXPECT_EQ(beast.IsAttribute(ATTRIBUTE_DARK), !protects);
  }
}

TEST(Crystal, AdvancedDarkPublishesItsRuleToBothPlayers) {
  Board board;
  board.Place(me, LOCATION_FZONE, kAdvancedDark);
  Card beast = board.Place(me, LOCATION_GRAVE, kBeast);
  Card plain = board.Place(me, LOCATION_GRAVE);
  for (Player player : {me, opponent}) {
    Effect rule = Duel::IsPlayerAffectedByEffect(player, kAdvancedDark);
    ASSERT_TRUE(rule);
    // The last argument selects the question: with 0 the value tells whether the card is covered
    // by the rule, 1 or 0, and with 1 it gives the attribute to use.
    EXPECT_EQ(rule.GetValue()(rule, beast, Effect(), 0).Int(), 1);
    EXPECT_EQ(rule.GetValue()(rule, plain, Effect(), 0).Int(), 0);
    EXPECT_EQ(rule.GetValue()(rule, beast, Effect(), 1).Int(), ATTRIBUTE_DARK);
  }
}

TEST(Crystal, AnUltimateCrystalsAttackTargetIsNegatedUntilTheEndOfTheBattlePhase) {
  for (Player field_owner : {me, opponent}) {
    Board board;
    board.Place(field_owner, LOCATION_FZONE, kAdvancedDark);
    Card ultimate = board.Place(me, LOCATION_MZONE, kUltimate);
    Card plain = board.Place(me, LOCATION_MZONE);
    // An Effect Monster has something to negate, and 1500 DEF outlasts both attackers of 1000 ATK,
    // so the target is still there when its state is read.
    Card target = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .defense = 1500},
                              {.position = POS_FACEUP_DEFENSE});
    board.Attack(plain, target).Resolve();
    EXPECT_FALSE(target.IsDisabled());
    board.Attack(ultimate, target).Resolve();
    EXPECT_TRUE(target.IsDisabled());
    // Leaving the Battle Phase ends the negation, while the turn itself still goes on.
    board.ToMainPhase2().Resolve();
    EXPECT_FALSE(target.IsDisabled());
  }
}

TEST(Crystal, AdvancedDarkSpendsABeastFromTheDeckToAvoidTheBattleDamage) {
  for (bool attacking : {false, true}) {
    Board board({.turn_player = attacking ? me : opponent});
    Card field = board.Place(me, LOCATION_FZONE, kAdvancedDark);
    Card beast = board.Place(me, LOCATION_MZONE, kPlainBeast);
    Card spent = board.Place(me, LOCATION_DECK, kPlainBeast);
    // A decoy for the cost: it carries the set code but is a Spell, and the script names the
    // monster instead.
    board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_CRYSTAL_BEAST}});
    Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    (attacking ? board.Attack(beast, other) : board.Attack(other, beast))
        .Trigger(field)
        .Choose({spent})
        .Resolve();
    // In both directions the Beast loses 1000 against 2000, which would leave 7000 without the
    // Field Spell's effect.
    EXPECT_EQ(Duel::GetLP(me), 8000) << attacking;
    EXPECT_TRUE(spent.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Crystal, AdvancedDarkGoneBeforeItResolvesSavesNothing) {
  Board board({.turn_player = opponent});
  Card field = board.Place(me, LOCATION_FZONE, kAdvancedDark);
  Card beast = board.Place(me, LOCATION_MZONE, kPlainBeast);
  Card spent = board.Place(me, LOCATION_DECK, kPlainBeast);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, beast)
      .Trigger(field)
      .Meanwhile([&] { Duel::Destroy(field, REASON_EFFECT); })
      .Resolve();
  // The damage of 1000 is taken, yet the Beast from the Deck is in the Graveyard: it was the cost,
  // and a cost is not returned when the effect comes to nothing.
  EXPECT_EQ(Duel::GetLP(me), 7000);
  EXPECT_TRUE(spent.IsLocation(LOCATION_GRAVE));
}

TEST(Crystal, AdvancedDarkIsNotOfferedForAnotherMonstersBattle) {
  Board board({.turn_player = opponent});
  Card field = board.Place(me, LOCATION_FZONE, kAdvancedDark);
  Card plain = board.Place(me, LOCATION_MZONE);
  // A Beast to spend is in the Deck, so only the battling monster, which is no Crystal Beast,
  // keeps the Field Spell from being offered.
  board.Place(me, LOCATION_DECK, kPlainBeast);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, plain).NeverOffering(field).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
}

TEST(Crystal, ThePendulumScaleGuardsBeastsFromEffectsButNotFromBattle) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_PZONE, kPendulum);
  Card beast = board.Place(me, LOCATION_MZONE, kPlainBeast);
  Card ultimate = board.Place(me, LOCATION_MZONE, kUltimate);
  Card plain = board.Place(me, LOCATION_MZONE);
  // One effect hits three monsters at once, and only the one outside both sets falls. No answer is
  // scripted, so the scale protects without asking.
  board.Destroy(opponent, Group(beast).AddCard(ultimate).AddCard(plain)).Resolve();
  EXPECT_TRUE(beast.IsOnField() && ultimate.IsOnField());
  EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, beast).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_GRAVE));
}

TEST(Crystal, ThePendulumDoublesTheBaseStatisticsAndTheMonsterFallsAfterTheBattle) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_HAND, kPendulum);
  Card beast = board.Place(me, LOCATION_MZONE,
                           {.type = TYPE_EFFECT, .setcodes = {SET_CRYSTAL_BEAST}, .attack = 1200});
  // The gain tells the base ATK apart from the current one. A battle fought at 2700 or at 3000
  // would do 700 or 1000 damage; the 400 expected below means exactly twice the base of 1200.
  step::Give(beast, beast, EFFECT_UPDATE_ATTACK, 300);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = 2000});
  board.Attack(beast, defender).Respond(pendulum).Resolve();
  // The Pendulum answers from the hand and is in the Graveyard afterwards, as the price of its own
  // effect.
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 400);  // 2400 against 2000: the gain is not doubled
  // The Beast won its battle, so this is the doubling's own price and not a battle loss.
  EXPECT_TRUE(beast.IsLocation(LOCATION_GRAVE));
}

TEST(Crystal, ThePendulumIsNotOfferedForADirectAttackOrAnotherMonster) {
  for (bool direct : {true, false}) {
    Board board;
    Card pendulum = board.Place(me, LOCATION_HAND, kPendulum);
    // Each pass lacks one condition: a Beast that attacks directly has no opposing monster, and
    // the other attacker is no Beast.
    Card attacker = board.Place(me, LOCATION_MZONE, direct ? kPlainBeast : Plain{});
    if (direct) {
      board.Attack(attacker).NeverOffering(pendulum).Resolve();
    } else {
      Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
      board.Attack(attacker, defender).NeverOffering(pendulum).Resolve();
    }
    EXPECT_TRUE(pendulum.IsLocation(LOCATION_HAND));
  }
}

// The attacking Beast goes to the Graveyard as the cost of its own trigger before damage
// calculation: the Pendulum is not offered for it.
TEST(Crystal, ThePendulumIsNotOfferedForABeastThatLeftTheBattle) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_HAND, kPendulum);
  Card beast = board.Place(me, LOCATION_MZONE, kPlainBeast);
  // The trigger is forced, so the Beast leaves the field without a question that the script would
  // have to answer.
  board.MovesItselfOn(beast, EVENT_PRE_DAMAGE_CALCULATE, Cost::SelfToGrave, true);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(beast, defender).NeverOffering(pendulum).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_GRAVE) && pendulum.IsLocation(LOCATION_HAND));
}

// What befalls the attacked Beast while the doubling waits: turned face-down and up again, it is
// still in the battle and face-up, wins with its doubled ATK and falls at the end of the Damage
// Step; banished and returned, it is a new card outside the battle, neither doubled nor destroyed.
TEST(Crystal, ThePendulumDoublesOnlyTheBeastStillInTheBattle) {
  struct Case {
    WhileItWaits meanwhile;
    bool doubled;
  };
  // With the doubling, 2400 beats 2000 and the attacking player loses 400. Without it the returned
  // Beast is out of the battle, so the attacker survives, no damage is dealt and the Beast stays.
  for (Case row : {Case{kTurnedFaceDownAndUp, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(row.meanwhile.what);
    Board board({.turn_player = opponent});
    Card pendulum = board.Place(me, LOCATION_HAND, kPendulum);
    Card beast = board.Place(me, LOCATION_MZONE,
                             {.type = TYPE_EFFECT, .setcodes = {SET_CRYSTAL_BEAST}, .attack = 1200},
                             {.position = POS_FACEUP_ATTACK});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    // The opponent is the turn player, so By(me) says whose response comes next.
    board.Attack(attacker, beast)
        .By(me)
        .Respond(pendulum)
        .Meanwhile([&] { row.meanwhile.befalls(beast); })
        .Resolve();
    EXPECT_TRUE(pendulum.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(attacker.IsLocation(LOCATION_GRAVE), row.doubled);
    EXPECT_EQ(Duel::GetLP(opponent), row.doubled ? 8000 - 400 : 8000);
    EXPECT_EQ(beast.IsLocation(LOCATION_GRAVE), row.doubled);
  }
}

// Two copies answer one battle: each Tributes itself; the doubles do not add up, and the Beast
// falls once.
TEST(Crystal, TwoPendulumsDoubleTheBeastOnce) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kPendulum);
  Card second = board.Place(me, LOCATION_HAND, kPendulum);
  Card beast = board.Place(me, LOCATION_MZONE,
                           {.type = TYPE_EFFECT, .setcodes = {SET_CRYSTAL_BEAST}, .attack = 1200});
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = 2000});
  board.Attack(beast, defender).Respond(first).Respond(second).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
  // Two doublings that added up would reach 4800 and deal 2800; the damage of 400 shows that the
  // ATK stopped at 2400.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 400);
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE) && beast.IsLocation(LOCATION_GRAVE));
}

// ---- The Spells and Traps

TEST(Crystal, TheEquipGivesAttackAndFromTheFieldPlacesABeastFromTheDeck) {
  Board board;
  ListenForPlacements(board);
  Card equip = board.Place(me, LOCATION_HAND, kEquip);
  Card beast = board.Place(me, LOCATION_MZONE, kPlainBeast);
  Card plain = board.Place(opponent, LOCATION_MZONE);
  // The opponent's zones are full, so the placement further down must depend on my free zones
  // alone.
  board.Fill(opponent, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card placed = board.Place(me, LOCATION_DECK, kBeast);
  board.Activate(equip).Offering({beast}).Choose({beast}).Resolve();
  // The default 1000 ATK plus 800 from the equip.
  EXPECT_EQ(beast.GetAttack(), 1800);
  // Destroying the equipped monster sends the equip from the field to the Graveyard, which sets
  // off its placement. The destroyed Beast is a plain one, so the single announcement counted
  // below is the equip's.
  board.Destroy(opponent, beast).Trigger(equip).Choose({placed}).Resolve();
  EXPECT_TRUE(IsContinuousSpell(placed));
  EXPECT_EQ(Heard().count, 1);
  EXPECT_EQ(Heard().last.re.GetHandler(), equip);
  (void)plain;
}

TEST(Crystal, TheEquipPlacesNothingWithoutAFreeZoneAtResolution) {
  Board board;
  Card equip = board.Place(me, LOCATION_HAND, kEquip);
  Card beast = board.Place(me, LOCATION_MZONE, kPlainBeast);
  Card first = board.Place(me, LOCATION_DECK, kBeast);
  Card second = board.Place(me, LOCATION_DECK, kGuardian);
  board.Activate(equip).Resolve();
  // The equip finds free zones when it triggers, and they are filled while the link waits. Both
  // Beasts must then stay in the Deck.
  board.Destroy(opponent, beast)
      .Trigger(equip)
      .Meanwhile([&] { board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS}); })
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_DECK) && second.IsLocation(LOCATION_DECK));
}

TEST(Crystal, TheEquipSentFromTheHandOrDeclinedPlacesNothing) {
  for (bool from_hand : {true, false}) {
    Board board;
    Card equip = board.Place(me, LOCATION_HAND, kEquip);
    Card beast = board.Place(me, LOCATION_MZONE, kPlainBeast);
    Card wanted = board.Place(me, LOCATION_DECK, kBeast);
    // From the hand the effect must not be offered at all; from the field it is offered and
    // refused. A suitable Beast waits in the Deck in both passes, so its absence explains neither.
    if (from_hand) {
      board.SendToGrave(me, equip).NeverOffering(equip).Resolve();
    } else {
      board.Activate(equip).Resolve();
      board.Destroy(opponent, equip).By(me).Decline(equip).Resolve();
    }
    EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
    (void)beast;
  }
}

TEST(Crystal, TheSanctumGrantsAnExtraNormalSummonOfABeastOnly) {
  for (bool beast : {true, false}) {
    Board board;
    board.Place(me, LOCATION_SZONE, kSanctum, {.position = POS_FACEUP});
    // An ordinary monster uses up the turn's Normal Summon, so that the second one can only come
    // from the Sanctum's extra summon.
    board.Summon(board.Place(me, LOCATION_HAND)).Resolve();
    Card second = board.Place(me, LOCATION_HAND, beast ? kPlainBeast : Plain{});
    EXPECT_EQ(board.CanSummon(second), beast);
  }
}

TEST(Crystal, TheSanctumTradesABeastForACrystalSpellOrTrapOncePerTurn) {
  Board board;
  Card sanctum = board.Place(me, LOCATION_SZONE, kSanctum, {.position = POS_FACEUP});
  Card in_hand = board.Place(me, LOCATION_HAND, kPlainBeast);
  Card facedown = board.Place(me, LOCATION_MZONE, kPlainBeast, {.position = POS_FACEDOWN_DEFENSE});
  Card placed = board.Place(me, LOCATION_SZONE, kPlainBeast, {.position = POS_FACEUP});
  Card wanted = board.Place(me, LOCATION_DECK, kFill);
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_CRYSTAL}});
  // The second argument picks one of the Sanctum's effects. A Beast in the hand or face-up on the
  // field can be given up; the face-down one is not in the offer.
  board.Activate(sanctum, 1).Offering({in_hand, placed}).Choose({in_hand}).Resolve();
  EXPECT_TRUE(in_hand.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  // A card taken from the Deck has to be shown to the opponent.
  EXPECT_TRUE(board.WasShown(wanted, opponent));
  // Another Crystal card to search for and a face-up Beast to give up are both there, so the
  // refusal is the once-per-turn limit.
  board.Place(me, LOCATION_DECK, kCall);
  EXPECT_FALSE(board.CanActivate(sanctum, 1));
  (void)facedown;
}

TEST(Crystal, TheSanctumBouncesItselfAndAnOpponentsCardWhenABeastIsPlaced) {
  Board board;
  Card sanctum = board.Place(me, LOCATION_SZONE, kSanctum, {.position = POS_FACEUP});
  Card first = board.Place(me, LOCATION_MZONE, kBeast);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card copy = board.Place(me, LOCATION_SZONE, kSanctum, {.position = POS_FACEUP});
  // It responds when a card is targeted, and its gain of 100 Life Points is how the test sees that
  // the Sanctum targets rather than choosing at resolution.
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Destroy(opponent, first)
      .By(me)
      .Yes()
      .Trigger(sanctum)
      .Choose({theirs})
      .Respond(watcher)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);  // the opponent's card was targeted
  EXPECT_TRUE(sanctum.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND) && theirs.IsControler(opponent));
  Card second = board.Place(me, LOCATION_MZONE, kBeast);
  // The opponent gets a new card to return, so the second Sanctum lacks no target; it is held back
  // because the limit counts by card name.
  board.Place(opponent, LOCATION_MZONE);
  board.Destroy(opponent, second).By(me).Yes().NeverOffering(copy).Resolve();
  EXPECT_TRUE(copy.IsOnField());
}

TEST(Crystal, TheSanctumReturnsNothingOnceItHasLeftTheField) {
  Board board;
  Card sanctum = board.Place(me, LOCATION_SZONE, kSanctum, {.position = POS_FACEUP});
  Card beast = board.Place(me, LOCATION_MZONE, kBeast);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // Both cards return or neither does: with the Sanctum already in the Graveyard, the opponent's
  // monster stays where it is.
  board.Destroy(opponent, beast)
      .By(me)
      .Yes()
      .Trigger(sanctum)
      .Choose({theirs})
      .Meanwhile([&] { Duel::SendtoGrave(sanctum, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
}

TEST(Crystal, TheSanctumAnswersOnlyAFaceupBeastNewlyPlacedInItsPlayersZones) {
  struct Case {
    const char* what;
    bool offered;
  };
  // The first row is the one that qualifies, and each other row changes a single thing: the
  // position, the player whose zone is used, a move between zones in place of an arrival, or the
  // kind of card.
  for (auto [what, offered] : {Case{"placed", true},
                               {"facedown", false},
                               {"theirs", false},
                               {"moved", false},
                               {"not a beast", false}}) {
    Board board;
    Card sanctum = board.Place(me, LOCATION_SZONE, kSanctum, {.position = POS_FACEUP});
    // The Sanctum needs an opponent's card to return; without one it would go unoffered in each
    // row for the wrong reason.
    board.Place(opponent, LOCATION_MZONE);
    std::string kind = what;
    Card card = kind == "moved"
                    ? board.Place(me, LOCATION_SZONE, kPlainBeast, {.position = POS_FACEUP})
                    : board.Place(me, LOCATION_HAND, kind == "not a beast" ? Plain{} : kPlainBeast);
    // The callback holds references to the local card and kind, so the play has to be resolved
    // within this pass of the loop.
    Play play = board.Do(me, [&](const Call&) {
      if (kind == "moved") {
        Duel::MoveSequence(card, 4);
      } else {
        Duel::MoveToField(card, me,
                          {.to = kind == "theirs" ? opponent : me,
                           .position = kind == "facedown" ? POS_FACEDOWN : POS_FACEUP});
      }
    });
    (offered ? play.Decline(sanctum) : play.NeverOffering(sanctum)).Resolve();
    EXPECT_TRUE(sanctum.IsOnField()) << what;
  }
}

TEST(Crystal, TheFillSendsTheOtherSpellsAndTrapsAndFillsTheZonesWithBeasts) {
  Board board;
  ListenForPlacements(board);
  Card fill = board.Place(me, LOCATION_HAND, kFill);
  Card other = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card field = board.Place(me, LOCATION_FZONE, kAdvancedDark);
  Card first = board.Place(me, LOCATION_GRAVE, kBeast);
  Card second = board.Place(me, LOCATION_GRAVE, kPlainBeast);
  // The declaration is for at least one card from the Graveyard; how many are placed is settled
  // only at resolution, here two.
  board.Activate(fill)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_LEAVE_GRAVE, 1, me, LOCATION_GRAVE); })
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  // The Field Spell is not among the cards sent: it keeps its place while the other Spell goes.
  EXPECT_TRUE(field.IsLocation(LOCATION_FZONE));
  EXPECT_TRUE(IsContinuousSpell(first) && IsContinuousSpell(second));
  // Two Beasts arrive in one placement, so there is one announcement carrying a group of two.
  EXPECT_EQ(Heard().count, 1);
  EXPECT_EQ(Heard().last.eg.size(), 2);
  // This Beast joins the field after the Spell has resolved and is destroyed all the same, so the
  // End Phase looks at what is there then.
  Card monster = board.Place(me, LOCATION_MZONE, kPlainBeast);
  board.EndTurn().Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

TEST(Crystal, TheFillNeedsOtherCardsThatCanAllBeSent) {
  // With 0 there is nothing to send, as the Field Spell does not count. With 1 there are two other
  // Spells, but one cannot go to the Graveyard, and sending just the rest is not enough.
  for (int others : {0, 1}) {
    Board board;
    Card fill = board.Place(me, LOCATION_HAND, kFill);
    board.Place(me, LOCATION_GRAVE, kBeast);
    board.Place(me, LOCATION_FZONE, kAdvancedDark);
    if (others == 1) {
      Card stuck = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
      board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
      board.Affect(stuck, EFFECT_CANNOT_TO_GRAVE);
    }
    EXPECT_FALSE(board.CanActivate(fill));
  }
}

TEST(Crystal, TheFillWithoutAFreeZoneLeavesNoEndPhaseDestruction) {
  Board board;
  Card fill = board.Place(me, LOCATION_HAND, kFill);
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card beast = board.Place(me, LOCATION_GRAVE, kBeast);
  Card monster = board.Place(me, LOCATION_MZONE, kPlainBeast);
  // The Spell itself holds one of the five zones, and the card it sent has already freed its own,
  // so four more leave no room.
  board.Activate(fill)
      .Meanwhile([&] { board.Fill(me, LOCATION_SZONE, 4, {.type = TYPE_SPELL | TYPE_CONTINUOUS}); })
      .Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  // The End Phase destruction hangs on a Beast having been placed. Since none was, the monster
  // lives through the end of the turn.
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
}

TEST(Crystal, TheNegationSpendsABeastToNegateAndDestroy) {
  Board board({.turn_player = opponent});
  Card negation = board.Place(me, LOCATION_SZONE, kNegation);
  Card spent = board.Place(me, LOCATION_SZONE, kPlainBeast, {.position = POS_FACEUP});
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(1000));
  // Only one Beast can be spent, so no choice is scripted.
  board.Activate(trap).Respond(negation).Resolve();
  EXPECT_TRUE(spent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  // The Trap would have restored 1000, so unchanged Life Points show that its effect was negated.
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(Crystal, TheNegationNeedsAFaceupBeastOfItsPlayers) {
  for (int kind : {0, 1}) {
    Board board({.turn_player = opponent});
    Card negation = board.Place(me, LOCATION_SZONE, kNegation);
    // One pass offers a Beast that is mine but face-down, the other a face-up one that is the
    // opponent's; neither can pay.
    if (kind == 0) board.Place(me, LOCATION_MZONE, kPlainBeast, {.position = POS_FACEDOWN_DEFENSE});
    if (kind == 1) board.Place(opponent, LOCATION_MZONE, kPlainBeast);
    Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(1000));
    board.Activate(trap).NeverOffering(negation).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 9000);
  }
}

TEST(Crystal, TheNegationNegatesNothingWhenItsBeastIsGone) {
  Board board({.turn_player = opponent});
  Card negation = board.Place(me, LOCATION_SZONE, kNegation);
  Card spent = board.Place(me, LOCATION_SZONE, kPlainBeast, {.position = POS_FACEUP});
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(1000));
  board.Activate(trap)
      .Respond(negation)
      .Meanwhile([&] { Duel::SendtoGrave(spent, REASON_EFFECT); })
      .Resolve();
  // The Beast is given up at resolution and not as a cost. When it is gone by then, the negation
  // fails with it and the Trap brings the opponent to 9000.
  EXPECT_EQ(Duel::GetLP(opponent), 9000);
}

TEST(Crystal, TheNegationFromTheGraveyardPlacesABeastOncePerTurnAndAnnouncesNothing) {
  Board board;
  ListenForPlacements(board);
  Card negation = board.Place(me, LOCATION_GRAVE, kNegation);
  Card sanctum = board.Place(me, LOCATION_SZONE, kSanctum, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_MZONE);
  Card beast = board.Place(me, LOCATION_MZONE, kBeast);
  Card from_deck = board.Place(me, LOCATION_DECK, kGuardian);
  // The destroyed Beast's arrival is answered by both the Trap in the Graveyard and the Sanctum.
  // The Trap's own placement is a new arrival, so the Sanctum is offered again although the first
  // offer was declined.
  board.Destroy(opponent, beast)
      .By(me)
      .Yes()
      .Trigger(negation)
      .Decline(sanctum)
      .Choose({from_deck})
      .Decline(sanctum)  // the placement from the Graveyard is answered again
      .Resolve();
  EXPECT_TRUE(negation.IsLocation(LOCATION_REMOVED));
  // There is no Advanced Dark on the field, which would doom the guardian as a monster; as a
  // Continuous Spell it stays.
  EXPECT_TRUE(IsContinuousSpell(from_deck));
  // The Sanctum heard two placements while the listener heard one: the Trap's placement is a real
  // one, but it sends out no announcement.
  EXPECT_EQ(Heard().count, 1);  // the destroyed beast's own
  Card second = board.Place(me, LOCATION_GRAVE, kNegation);
  Card another = board.Place(me, LOCATION_MZONE, kBeast);
  // A Beast is left to place, so the second copy is held back only by the limit, which counts by
  // card name.
  board.Place(me, LOCATION_DECK, kBeast);
  board.Destroy(opponent, another).By(me).Yes().NeverOffering(second).Decline(sanctum).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

TEST(Crystal, TheNegationAnswersAPlacementThatWasNotTheLastThingToHappen) {
  Board board;
  Card negation = board.Place(me, LOCATION_GRAVE, kNegation);
  Card beast = board.Place(me, LOCATION_HAND, kPlainBeast);
  Card wanted = board.Place(me, LOCATION_DECK, kBeast);
  Card other = board.Place(me, LOCATION_HAND);
  Card placer = board.PlaceQuick(
      me, TYPE_TRAP,
      Action{.operation = Callback([beast](const Call&) { Duel::MoveToField(beast, me, {}); })});
  // Links resolve last to first, so the Beast is placed before the other card reaches the
  // Graveyard. An effect that needs the placement to be the latest event would miss its chance
  // here.
  board.SendToGrave(me, other).Respond(placer).Trigger(negation).Choose({wanted}).Resolve();
  EXPECT_TRUE(IsContinuousSpell(wanted));
}

TEST(Crystal, TheNegationPlacesABeastFromTheHand) {
  Board board;
  Card negation = board.Place(me, LOCATION_GRAVE, kNegation);
  Card beast = board.Place(me, LOCATION_MZONE, kBeast);
  Card in_hand = board.Place(me, LOCATION_HAND, kGuardian);
  // The Deck is empty of Beasts and only one is in the hand, so the source is the hand and no
  // choice is needed.
  board.Destroy(opponent, beast).By(me).Yes().Trigger(negation).Resolve();
  EXPECT_TRUE(IsContinuousSpell(in_hand));
}

TEST(Crystal, TheSanctumAnswersAPlacementThatWasNotTheLastThingToHappen) {
  Board board;
  Card sanctum = board.Place(me, LOCATION_SZONE, kSanctum, {.position = POS_FACEUP});
  Card beast = board.Place(me, LOCATION_HAND, kPlainBeast);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card other = board.Place(me, LOCATION_HAND);
  Card placer = board.PlaceQuick(
      me, TYPE_TRAP,
      Action{.operation = Callback([beast](const Call&) { Duel::MoveToField(beast, me, {}); })});
  // The same chain order as in the Trap's test: the placement happens first and the sending
  // follows, yet the Sanctum still gets its offer.
  board.SendToGrave(me, other).Respond(placer).Trigger(sanctum).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
}

TEST(Crystal, TheCallWithoutARevealSearchesAndThenSummonsABeastFromTheSpellZone) {
  Board board;
  Card call = board.Place(me, LOCATION_SZONE, kCall);
  // A face-up Ultimate Crystal on the field meets the condition, so nothing in the hand has to be
  // revealed.
  Card ultimate = board.Place(me, LOCATION_MZONE, kUltimate);
  Card bridge = board.Place(me, LOCATION_DECK, kRainbowNamed);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_RAINBOW_BRIDGE}});
  Card placed = board.Place(me, LOCATION_SZONE, kBeast, {.position = POS_FACEUP});
  // Placing the card directly leaves it a monster by type, so the type change gives it the state a
  // Beast has after a real placement.
  step::Give(placed, placed, EFFECT_CHANGE_TYPE, TYPE_SPELL | TYPE_CONTINUOUS);
  board.Activate(call)
      .Option(aux::Stringid(kCall, 3))
      .Choose({bridge})
      .Option(0)
      .Choose({placed})
      .Resolve();
  EXPECT_TRUE(bridge.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(placed.IsLocation(LOCATION_MZONE));
  // Another card to search for remains in the Deck, so the second copy is refused by the limit on
  // the card's name.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kCall)));
  (void)ultimate;
}

TEST(Crystal, TheCallRevealsAnUltimateFromTheHand) {
  for (bool controls : {false, true}) {
    Board board;
    Card call = board.Place(me, LOCATION_SZONE, kCall);
    Card shown = board.Place(me, LOCATION_HAND, kUltimate);
    if (controls) board.Place(me, LOCATION_MZONE, kUltimate);
    Card beast = board.Place(me, controls ? LOCATION_GRAVE : LOCATION_DECK, kBeast);
    Play play = board.Activate(call);
    // Controlling an Ultimate Crystal makes the reveal a choice that must be answered. Without one
    // the reveal is the only way to use the card, and no question is asked.
    if (controls) (void)play.Yes();
    play.Choose({beast}).Resolve();
    EXPECT_TRUE(board.WasShown(shown, opponent));
    EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
  }
}

TEST(Crystal, TheCallNeedsAnUltimateCrystalThatIsHiddenOrControlled) {
  for (int kind : {0, 1, 2}) {
    Board board;
    Card call = board.Place(me, LOCATION_SZONE, kCall);
    if (kind == 0) board.Place(me, LOCATION_MZONE, kUltimate, {.position = POS_FACEDOWN_DEFENSE});
    if (kind == 1) board.Place(opponent, LOCATION_MZONE, kUltimate);
    if (kind == 2) board.Place(me, LOCATION_HAND, kPlainBeast);
    // A card to search for is there in each pass, so the refusal rests on the Ultimate Crystal
    // alone: face-down, the opponent's, or not one at all.
    board.Place(me, LOCATION_DECK, kRainbowNamed);
    EXPECT_FALSE(board.CanActivate(call)) << kind;
  }
}

}  // namespace

// What the trade and the call take at resolution is declared for no player, whoever uses the card:
// here its user is the opponent.
TEST(Crystal, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the sanctum's search");
    Board board({.turn_player = opponent});
    Card sanctum = board.Place(opponent, LOCATION_SZONE, kSanctum, {.position = POS_FACEUP});
    Card beast = board.Place(opponent, LOCATION_HAND, kPlainBeast);
    board.Place(opponent, LOCATION_DECK, kFill);
    // The declaration is inspected before the Beast is chosen: it is made on activation, while the
    // Beast to give up is picked only when the effect resolves.
    board.Activate(sanctum, 1)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Choose({beast})
        .Resolve();
  }
  {
    SCOPED_TRACE("the call's search and summon");
    Board board({.turn_player = opponent});
    Card call = board.Place(opponent, LOCATION_SZONE, kCall);
    board.Place(opponent, LOCATION_MZONE, kUltimate);
    Card bridge = board.Place(opponent, LOCATION_DECK, kRainbowNamed);
    Card placed = board.Place(opponent, LOCATION_SZONE, kBeast, {.position = POS_FACEUP});
    step::Give(placed, placed, EFFECT_CHANGE_TYPE, TYPE_SPELL | TYPE_CONTINUOUS);
    board.Activate(call)
        .Option(aux::Stringid(kCall, 3))
        .Inspect([] {
          // The summon is declared as certain, from the union of the four places a Beast may come
          // from, since its source is not known on activation.
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE | LOCATION_SZONE);
          // Both uses of the searched card are only possible at this point: it may go to the hand
          // or to the Graveyard, and the player decides later.
          for (Category category : {CATEGORY_TOGRAVE, CATEGORY_TOHAND}) {
            ExpectPossiblyDeclaredFrom(0, category, 1, PLAYER_0, LOCATION_DECK);
          }
        })
        .Choose({bridge})
        .Option(0)
        .Choose({placed})
        .Resolve();
  }
}
