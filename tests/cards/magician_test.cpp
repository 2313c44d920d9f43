/*
 * Checks the Magician cards one after another, each from the zones it works in, by scripting duels
 * on a Board and reading where cards end up. Life Points often serve as the witness: an opposing
 * effect that would recover 500, or 100 from Targeter, leaves the total at 8000 if it was negated
 * and raises it if it got through. Refusals are tested with the other requirements met, so that
 * one condition at a time is responsible. The last tests read what an effect declares, always with
 * the opponent as its player.
 */
#include "board.h"

namespace {

constexpr Passcode kNegator = 1186447, kGuardian = 20409757, kRecycler = 14920218,
                   kDestroyer = 15146890, kRanker = 17086528, kProtector = 11067666,
                   kBarrier = 1344018, kTrapEater = 13758665, kSearcher = 30603688,
                   kBurner = 29436665, kImitator = 2501624;

// Cards put straight into the Extra Deck or the Spell & Trap Zone need this where their effect, or
// the effect that looks for them, depends on their being face-up.
constexpr Lying kFaceup = {.position = POS_FACEUP};
const Plain kMagicianPendulum = {.type = TYPE_EFFECT | TYPE_PENDULUM,
                                 .setcodes = {SET_MAGICIAN},
                                 .race = RACE_SPELLCASTER,
                                 .scale = 4};
// The set without the Pendulum type. Several effects here accept a Magician just as a Pendulum
// monster but take an Odd-Eyes monster of either kind, and this one is the card they must refuse.
const Plain kMagicianMonster = {.type = TYPE_EFFECT, .setcodes = {SET_MAGICIAN}};
const Plain kOddEyes = {.type = TYPE_EFFECT, .setcodes = {SET_ODD_EYES}};
const Plain kPerformapal = {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}};
// The reverse of the one above: a Pendulum monster that belongs to no set.
const Plain kPendulum = {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 4};
// Its 1500 ATK is the base of the battle sums in the searcher's tests.
const Plain kDarkCaster = {
    .type = TYPE_EFFECT, .attribute = ATTRIBUTE_DARK, .race = RACE_SPELLCASTER, .attack = 1500};

// A card of the player's whose quick effect targets 1 monster on the field, for nothing; a Trap
// effect or a monster effect.
Card Targeter(Board& board, Player player, CardType type = TYPE_MONSTER) {
  bool monster = type == TYPE_MONSTER;
  // A monster stands in face-up Attack Position; a Trap is made Continuous and lies face-up
  // already. Using that Trap is therefore the effect of a face-up card and not the activation of a
  // Trap Card, a difference the guardian's lock depends on.
  Card card = board.Place(player, monster ? LOCATION_MZONE : LOCATION_SZONE,
                          {.type = monster ? TYPE_EFFECT : type | TYPE_CONTINUOUS},
                          {.position = monster ? POS_FACEUP_ATTACK : POS_FACEUP});
  Quick(card, monster ? LOCATION_MZONE : LOCATION_SZONE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget([](const Call& call) {
        // Looks at both Monster Zones from the side of the effect's player, so it can target that
        // player's own monsters as well.
        return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET,
                                      Places(call.tp, LOCATION_MZONE, LOCATION_MZONE));
      })
      .SetOperation([](const Call& call) { Duel::Recover(call.tp, 100, REASON_EFFECT); })
      .Register();
  return card;
}

// ---- The Spell negator

TEST(Magician, TheNegatorStopsTheOpponentsSpellEffectOnce) {
  Board board({.turn_player = opponent});
  Card negator = board.Place(me, LOCATION_PZONE, kNegator);
  board.Place(me, LOCATION_MZONE, kMagicianPendulum);
  Card first = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(500));
  Card second = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(500));
  // Declining does not use up the effect: the first Spell gives 500, and the negator is asked
  // again for the second.
  board.Activate(first).By(me).No().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
  // Negated, the second Spell leaves the total at 8500, and the negator itself goes to the Extra
  // Deck.
  board.Activate(second).By(me).Yes().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
  EXPECT_TRUE(negator.IsLocation(LOCATION_EXTRA));
  // Once used, no copy offers it again that turn.
  board.Place(me, LOCATION_PZONE, kNegator);
  Card third = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(500));
  board.Activate(third).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 9000);
}

// A Magician that is not a Pendulum monster does not count; an Odd-Eyes monster does; the player's
// own Spells and the opponent's Traps are let through.
TEST(Magician, TheNegatorNeedsAKinMonsterAndAnOpponentsSpell) {
  // One condition changes from row to row: the monster on the field, the player who casts, or the
  // type of the card.
  struct Case {
    Plain monster;
    Player caster;
    CardType type;
    bool asked;
  };
  for (const Case& c : {Case{kMagicianMonster, opponent, TYPE_SPELL, false},
                        {kOddEyes, opponent, TYPE_SPELL, true},
                        {kOddEyes, me, TYPE_SPELL, false},
                        {kOddEyes, opponent, TYPE_TRAP, false}}) {
    Board board({.turn_player = c.caster});
    board.Place(me, LOCATION_PZONE, kNegator);
    board.Place(me, LOCATION_MZONE, c.monster);
    Card quick = board.PlaceQuick(c.caster, c.type, action::Recover(500));
    if (c.asked) {
      board.Activate(quick).By(me).Yes().Resolve();
    } else {
      board.Activate(quick).Resolve();
    }
    // Where the negator steps in, the caster stays at 8000. In the other rows the 500 arrives,
    // which shows that the effect was let through and not merely that nothing was asked.
    EXPECT_EQ(Duel::GetLP(c.caster), c.asked ? 8000 : 8500);
  }
}

// The discard takes a Performapal or Odd-Eyes monster, and a Magician only if it is a Pendulum
// monster; the summon then searches a Pendulum monster with exactly 2500 ATK.
TEST(Magician, TheNegatorSummonsItselfAndSearches) {
  for (auto [discarded, offered] :
       {std::pair(kPerformapal, true), {kMagicianMonster, false}, {kMagicianPendulum, true}}) {
    Board board;
    Card negator = board.Place(me, LOCATION_HAND, kNegator);
    board.Place(me, LOCATION_HAND, discarded);
    // Asks about the effect without using it, so the discard is not paid and the answer depends
    // just on the one other card in the hand.
    EXPECT_EQ(board.CanActivate(negator, 0), offered);
  }
  Board board;
  Card negator = board.Place(me, LOCATION_HAND, kNegator);
  Card fodder = board.Place(me, LOCATION_HAND, kOddEyes);
  Card wanted =
      board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_PENDULUM, .attack = 2500});
  // The two near misses for the search: a Pendulum monster 100 ATK short, and a monster with the
  // right ATK that is no Pendulum monster.
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_PENDULUM, .attack = 2400});
  board.Place(me, LOCATION_DECK, {.attack = 2500});
  // The discard is not scripted, since the Odd-Eyes monster is the one other card in the hand.
  board.Activate(negator, 0).Trigger(negator).Offering({wanted}).Choose({wanted}).Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(negator.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  // Each is once per turn by name: a second copy neither summons itself nor searches.
  Card second = board.Place(me, LOCATION_HAND, kNegator);
  // A new discard and a new monster to search are supplied, so the refusals below come from the
  // two used counts and not from a lack of cards.
  board.Place(me, LOCATION_HAND, kOddEyes);
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_PENDULUM, .attack = 2500});
  EXPECT_FALSE(board.CanActivate(second, 0));
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

// The searches wait for the end of the effect that summoned them.
TEST(Magician, TheSearchesFollowASummonInTheMiddleOfAnEffect) {
  // Each code is paired with the card its search finds. A zero stands for the negator, which
  // searches by type and ATK and not by name, so the setup below builds a fitting monster for it.
  for (auto [code, named] : {std::pair<Passcode, Passcode>(kNegator, 0),
                             {kSearcher, CARD_DARK_MAGICIAN},
                             {kImitator, CARD_SHINING_SARCOPHAGUS}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, code);
    Card searched = named ? board.Place(me, LOCATION_DECK, named)
                          : board.Place(me, LOCATION_DECK,
                                        {.type = TYPE_EFFECT | TYPE_PENDULUM, .attack = 2500});
    Card after = board.Place(me, LOCATION_HAND);
    // The effect goes on to handle another card after the summon, so the summon is not the last
    // thing to happen. The search must still be offered when that effect has finished.
    board.SummonAmidEffect(monster, after).Trigger(monster).Resolve();
    EXPECT_TRUE(searched.IsLocation(LOCATION_HAND)) << code;
  }
}

TEST(Magician, TheNegatorTradesAPendulumCardForOneOfTheExtraDeck) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  Card scale = board.Place(me, LOCATION_PZONE, kPendulum);
  Card back = board.Place(me, LOCATION_EXTRA, kPendulum, kFaceup);
  // Either of the player's Pendulum cards may be the target, the negator included. The destroyed
  // card goes to the Extra Deck itself, so the script names the card that was there before as the
  // one to take back.
  board.Activate(negator).Offering({negator, scale}).Choose({scale}).Yes().Choose({back}).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(back.IsLocation(LOCATION_HAND) && board.WasShown(back, opponent));
  // The negator is still on the field and could target itself, so the refusal comes from the count
  // for the turn.
  EXPECT_FALSE(board.CanActivate(negator));
}

// ---- The guardian of the Pendulum Zone

TEST(Magician, TheGuardianIsActivatedOnlyWithAnEmptyMonsterZone) {
  Board board;
  Card guardian = board.Place(me, LOCATION_HAND, kGuardian);
  Card monster = board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(guardian));
  // Moves the monster directly, outside any chain, leaving the zone empty and the rest of the
  // setup unchanged.
  Duel::SendtoGrave(monster, REASON_EFFECT);
  board.Activate(guardian).Resolve();
  EXPECT_TRUE(guardian.IsLocation(LOCATION_PZONE));
}

TEST(Magician, TheGuardiansScalesFollowItsNeighbour) {
  // The scale is 8 beside a Magician or an Odd-Eyes card and 4 beside any other Pendulum card. The
  // neighbours all have a scale of 4 themselves, so the 8 cannot have been copied from them.
  for (auto [neighbour, scale] :
       {std::pair(kMagicianPendulum, 8),
        {Plain{.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_ODD_EYES}, .scale = 4}, 8},
        {kPendulum, 4}}) {
    Board board;
    // The sequences put the two cards into different Pendulum Zones, so each is the other's
    // neighbour.
    Card guardian = board.Place(me, LOCATION_PZONE, kGuardian, {.sequence = 0});
    board.Place(me, LOCATION_PZONE, neighbour, {.sequence = 1});
    EXPECT_EQ(guardian.GetLeftScale(), scale);
    EXPECT_EQ(guardian.GetRightScale(), scale);
  }
  Board board;
  Card alone = board.Place(me, LOCATION_PZONE, kGuardian);
  EXPECT_EQ(alone.GetLeftScale(), 4);
}

// While the player's Pendulum monster battles, the opponent cannot activate Trap Cards, but may
// use face-up ones; a direct attack by the opponent starts no lock.
TEST(Magician, TheGuardianLocksTrapCardsDuringPendulumBattles) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_PZONE, kGuardian);
  Card pendulum = board.Place(me, LOCATION_MZONE, kPendulum);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // The flag lets the Set Trap be used in the Damage Step too. Without it the Trap would be ruled
  // out there anyway, and the missing offer would prove less about the lock.
  Card set = board.PlaceQuick(opponent, TYPE_TRAP, {}, EFFECT_FLAG_DAMAGE_STEP);
  Card continuous = Targeter(board, opponent, TYPE_TRAP);
  board.ToBattlePhase().Resolve();
  board.Attack(attacker, pendulum)
      .NeverOffering(set)
      .RespondWhen([] { return Duel::GetCurrentChain() == 0 && !Duel::IsDamageStep(); }, continuous)
      .Choose({pendulum})
      .Resolve();
  // The attacker has 500 ATK against 1000, which costs the opponent 500; the face-up Trap's effect
  // gives back 100, so the total is 7600.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 500 + 100);
  // The same Set card may be activated once the battle is over, so the lock does not last for the
  // rest of the phase.
  EXPECT_TRUE(board.CanActivate(set));

  Board direct({.turn_player = opponent});
  direct.Place(me, LOCATION_PZONE, kGuardian);
  Card raider = direct.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card trap = direct.PlaceQuick(opponent, TYPE_TRAP, {}, EFFECT_FLAG_DAMAGE_STEP);
  direct.Attack(raider).Respond(trap).Resolve();
}

// The player's own Pendulum attacker starts the lock too; a non-Pendulum attacker starts none.
TEST(Magician, TheGuardianLocksTrapCardsWhileItsPlayersPendulumAttacks) {
  for (bool pendulum : {true, false}) {
    SCOPED_TRACE(pendulum ? "Pendulum attacker" : "other attacker");
    Board board;
    board.Place(me, LOCATION_PZONE, kGuardian);
    // Both attackers beat the 500 ATK target, with 1000 or 1500, so the battle ends the same way
    // and the Pendulum type alone decides whether the Trap is offered.
    Card attacker = board.Place(me, LOCATION_MZONE, pendulum ? kPendulum : Plain{.attack = 1500});
    Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Card set = board.PlaceQuick(opponent, TYPE_TRAP, {}, EFFECT_FLAG_DAMAGE_STEP);
    board.ToBattlePhase().Resolve();
    Play play = board.Attack(attacker, target);
    (pendulum ? play.NeverOffering(set) : play.Respond(set)).Resolve();
    EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Magician, TheGuardianShieldsThePendulumZonesFromTheOpponentsEffects) {
  Board board;
  // Here the guardian is in the Monster Zone, from where it guards the cards in the Pendulum
  // Zones. Its player's own effect still destroys the same card, which then goes to the Extra
  // Deck.
  board.Place(me, LOCATION_MZONE, kGuardian);
  Card scale = board.Place(me, LOCATION_PZONE, kPendulum);
  board.Destroy(opponent, scale).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_PZONE));
  board.Destroy(me, scale).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_EXTRA));
}

// ---- The recycler

TEST(Magician, TheRecyclerTakesBackAKinPendulumBesideAMagician) {
  Board board;
  Card recycler = board.Place(me, LOCATION_PZONE, kRecycler, {.sequence = 0});
  Card wanted = board.Place(me, LOCATION_EXTRA, kMagicianPendulum, kFaceup);
  // Two cards the recycler must leave out: a copy of itself, though it would otherwise fit, and a
  // Pendulum monster of neither set.
  board.Place(me, LOCATION_EXTRA, kRecycler, kFaceup);
  board.Place(me, LOCATION_EXTRA, kPendulum, kFaceup);
  // The Extra Deck already holds a valid card; what is lacking is the Magician in the other
  // Pendulum Zone, which the next step adds.
  EXPECT_FALSE(board.CanActivate(recycler));
  board.Place(me, LOCATION_PZONE, kMagicianPendulum, {.sequence = 1});
  board.Activate(recycler).Offering({wanted}).Choose({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(wanted, opponent));
  // A further valid card keeps the effect supplied, so it is the use already made that blocks it.
  // Two turn changes later, on its player's next turn, the same card makes it available again.
  board.Place(me, LOCATION_EXTRA, kMagicianPendulum, kFaceup);
  EXPECT_FALSE(board.CanActivate(recycler));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(recycler));
}

TEST(Magician, TheRecyclerReturnsAKinMonsterWhenSummoned) {
  Board board;
  Card recycler = board.Place(me, LOCATION_HAND, kRecycler);
  Card odd = board.Place(me, LOCATION_GRAVE, kOddEyes);
  // The Graveyard search follows the same limits: a copy of the recycler is passed over, and so is
  // a Magician that is no Pendulum monster.
  board.Place(me, LOCATION_GRAVE, kRecycler);
  board.Place(me, LOCATION_GRAVE, kMagicianMonster);
  board.Summon(recycler).Trigger(recycler).Offering({odd}).Choose({odd}).Resolve();
  EXPECT_TRUE(odd.IsLocation(LOCATION_HAND));
  Card second = board.Place(me, LOCATION_HAND, kRecycler);
  board.Place(me, LOCATION_GRAVE, kOddEyes);
  // A summon by an effect does trigger the recycler, as the next test shows, so the silence of
  // this second copy comes from the once-per-turn count by name.
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

// A summon in the Damage Step is answered too.
TEST(Magician, TheRecyclerAnswersASummonInTheDamageStep) {
  Board board;
  Card recycler = board.Place(me, LOCATION_HAND, kRecycler);
  Card odd = board.Place(me, LOCATION_GRAVE, kOddEyes);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // Builds a Trap that may be used in the Damage Step and summons the recycler from the hand. The
  // card is captured by value, because the lambda is kept by the registered effect and runs later.
  Activation(trap)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetOperation([recycler](const Call& call) { Duel::SpecialSummon(recycler, call.tp); })
      .Register();
  board.Attack(attacker, defender)
      .RespondWhen([] { return Duel::IsDamageStep(); }, trap)
      .Trigger(recycler)
      .Resolve();
  EXPECT_TRUE(odd.IsLocation(LOCATION_HAND));
}

// It waits for the end of an effect that summons it and goes on.
TEST(Magician, TheRecyclerFollowsASummonInTheMiddleOfAnEffect) {
  Board board;
  Card recycler = board.Place(me, LOCATION_HAND, kRecycler);
  Card taken = board.Place(me, LOCATION_GRAVE, kOddEyes);
  Card after = board.Place(me, LOCATION_HAND);
  // The summoning effect still has another card to deal with when the recycler arrives; the
  // trigger must not be lost because of it.
  board.SummonAmidEffect(recycler, after).Trigger(recycler).Resolve();
  EXPECT_TRUE(taken.IsLocation(LOCATION_HAND));
}

// ---- The destroyer

TEST(Magician, TheDestroyerDiscardsAPendulumBesideAMagician) {
  Board board;
  Card destroyer = board.Place(me, LOCATION_PZONE, kDestroyer, {.sequence = 0});
  board.Place(me, LOCATION_PZONE, kMagicianPendulum, {.sequence = 1});
  board.Place(me, LOCATION_HAND);
  Card target = board.Place(opponent, LOCATION_MZONE);
  // The one card in the hand is no Pendulum monster, so the cost cannot be paid although a target
  // and the Magician are there.
  EXPECT_FALSE(board.CanActivate(destroyer));
  Card pendulum = board.Place(me, LOCATION_HAND, kPendulum);
  // This second Pendulum card and the opponent's second monster are not used by the first
  // activation. They leave the cost and the target available for the check that the effect is used
  // up.
  board.Place(me, LOCATION_HAND, kPendulum);
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(destroyer).Choose({pendulum}).Choose({target}).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(destroyer));
  // The target survives when this card has left first.
  Board left;
  Card gone = left.Place(me, LOCATION_PZONE, kDestroyer, {.sequence = 0});
  left.Place(me, LOCATION_PZONE, kMagicianPendulum, {.sequence = 1});
  left.Place(me, LOCATION_HAND, kPendulum);
  Card survivor = left.Place(opponent, LOCATION_MZONE);
  // Destroys the card while its effect waits. The target was chosen on activation, but the effect
  // needs its own card still in place when it resolves.
  left.Activate(gone).Meanwhile([&] { Duel::Destroy(gone, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(survivor.IsLocation(LOCATION_MZONE));
}

// ---- The ranker

TEST(Magician, TheRankerSetsARankToALevel) {
  Board board;
  Card ranker = board.Place(me, LOCATION_PZONE, kRanker);
  // The level given to an Xyz monster here serves as its rank, as the check for rank 4 at the end
  // of the turn shows.
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .level = 4});
  Card same = board.Place(me, LOCATION_MZONE, {.level = 4});
  Card high = board.Place(me, LOCATION_MZONE, {.level = 7});
  // Left off the offer because it is face-down, though its level would do. The monster of level 4
  // is left out because it would not change the rank.
  board.Place(me, LOCATION_MZONE, {.level = 5}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(ranker).Choose({xyz}).Offering({high}).Choose({high}).Resolve();
  // Adds another level that differs from the rank, so the second activation would have a model to
  // copy and is refused for the count alone.
  board.Place(me, LOCATION_MZONE, {.level = 6});
  EXPECT_EQ(xyz.GetRank(), 7);
  EXPECT_FALSE(board.CanActivate(ranker));
  // The new rank lasts for the turn: 4 becomes 7 and falls back to 4 when the turn ends.
  board.EndTurn().Resolve();
  EXPECT_EQ(xyz.GetRank(), 4);
  (void)same;

  // Gone from the Pendulum Zone before it resolves, it changes nothing.
  Board gone;
  Card left = gone.Place(me, LOCATION_PZONE, kRanker);
  Card kept = gone.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .level = 4});
  Card model = gone.Place(me, LOCATION_MZONE, {.level = 7});
  gone.Activate(left)
      .Choose({kept})
      .Choose({model})
      .Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(kept.GetRank(), 4);
}

TEST(Magician, TheRankerCopiesAttackAndDealsNoBattleDamage) {
  Board board;
  Card ranker = board.Place(me, LOCATION_MZONE, kRanker);
  Card strong = board.Place(me, LOCATION_MZONE, {.attack = 3000});
  // Has the same 1800 ATK as the ranker, so copying it would change nothing and it is not offered.
  board.Place(me, LOCATION_MZONE, {.attack = 1800});
  board.Activate(ranker).Offering({strong}).Choose({strong}).Resolve();
  EXPECT_EQ(ranker.GetAttack(), 3000);
  EXPECT_FALSE(board.CanActivate(ranker));
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  // With 3000 against 1000 this battle would deal 2000 damage. The defender is destroyed, but the
  // opponent stays at 8000.
  board.Attack(ranker, defender).Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);

  // Turned face-down before it resolves, it copies nothing.
  Board hidden;
  Card turned = hidden.Place(me, LOCATION_MZONE, kRanker);
  Card model = hidden.Place(me, LOCATION_MZONE, {.attack = 3000});
  hidden.Activate(turned)
      .Choose({model})
      .Meanwhile([&] { Duel::ChangePosition(turned, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned up again so that its ATK can be read: it is the ranker's own 1800 and not the 3000 of
  // the chosen monster.
  Duel::ChangePosition(turned, POS_FACEUP_ATTACK);
  EXPECT_EQ(turned.GetAttack(), 1800);
}

TEST(Magician, TheRankersScalesAreFourOnlyWithMoreCards) {
  // With the ranker itself counted, the rows are 3 cards against 2 and 2 against 2. The second is
  // a tie, which is not more, so the scales stay at 8.
  for (auto [mine, scale] : {std::pair(2, 4), {1, 8}}) {
    Board board;
    Card ranker = board.Place(me, LOCATION_PZONE, kRanker);
    board.Fill(me, LOCATION_MZONE, mine);
    board.Fill(opponent, LOCATION_MZONE, 2);
    EXPECT_EQ(ranker.GetLeftScale(), scale) << mine;
    EXPECT_EQ(ranker.GetRightScale(), scale) << mine;
  }
}

// ---- The protector

TEST(Magician, TheProtectorNegatesAnEffectThatTargetsADarkSpellcaster) {
  // Runs once for each player's effect: the protector's rule looks at what is targeted, not at who
  // targets it, and may negate its own player's effect too.
  for (Player targeting : {opponent, me}) {
    Board board({.turn_player = targeting});
    Card protector = board.Place(me, LOCATION_PZONE, kProtector);
    Card caster = board.Place(me, LOCATION_MZONE, kDarkCaster);
    Card targeter = Targeter(board, targeting);
    board.Activate(targeter).Choose({caster}).By(me).Yes().Resolve();
    EXPECT_EQ(Duel::GetLP(targeting), 8000);
    EXPECT_TRUE(protector.IsLocation(LOCATION_EXTRA));
  }
  Board board;
  board.Place(me, LOCATION_PZONE, kProtector);
  // A Spellcaster that was not given the DARK attribute, so the effect resolves and adds its 100.
  Card light = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .race = RACE_SPELLCASTER});
  Card targeter = Targeter(board, opponent);
  board.Activate(targeter).Choose({light}).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

// A Spellcaster that left and came back before the link resolves is a new card, which the link no
// longer targets: nothing is offered, and the link resolves.
TEST(Magician, TheProtectorLetsPassALinkWhoseSpellcasterCameBackAsANewCard) {
  Board board({.turn_player = opponent});
  Card protector = board.Place(me, LOCATION_PZONE, kProtector);
  Card caster = board.Place(me, LOCATION_MZONE, kDarkCaster);
  Card targeter = Targeter(board, opponent);
  // Takes the targeted monster off the field and summons it again within one effect. It is the
  // same card on the same field, but its link to the earlier targeting is broken.
  auto again = [caster](const Call&) {
    Duel::SendtoHand(caster, REASON_EFFECT);
    Duel::SpecialSummon(caster, me);
  };
  Card quick = board.PlaceQuick(me, TYPE_TRAP, {.operation = again});
  // The Trap is chained to the targeting effect and so resolves before it. By the time the
  // protector would be asked, the monster that was targeted is gone.
  board.Activate(targeter).Choose({caster}).Respond(quick).Resolve();
  ASSERT_TRUE(caster.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_TRUE(protector.IsLocation(LOCATION_PZONE));
}

TEST(Magician, TheProtectorIsBanishedAsMaterialOnlyAfterAPendulumSummon) {
  // The two rows differ just in how the protector is recorded as having been summoned, which
  // decides between banishment and the usual way to the Extra Deck.
  for (auto [summoned, where] :
       {std::pair(SUMMON_TYPE_PENDULUM, LOCATION_REMOVED), {SUMMON_TYPE_SPECIAL, LOCATION_EXTRA}}) {
    Board board;
    Card protector = board.Place(me, LOCATION_MZONE, kProtector, {.summoned = summoned});
    board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 4});
    // Level 8 with a Tuner of level 4 leaves 4 for the protector, so both monsters are needed as
    // materials and choosing any two takes exactly them.
    Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 8});
    Synchro::AddProcedure(synchro);
    board.SpecialSummon(synchro).ChooseAny(2).Resolve();
    EXPECT_TRUE(protector.IsLocation(where));
  }
}

// ---- The Trap barrier

TEST(Magician, TheBarrierShieldsSpellcastersFromTheOpponentsTraps) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_SZONE, kBarrier, kFaceup);
  Card caster = board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER});
  Card warrior = board.Place(me, LOCATION_MZONE);
  Card trap = Targeter(board, opponent, TYPE_TRAP);
  // The Spellcaster is missing from the offer of the Trap, so it cannot be targeted by it. The
  // monster effect that follows may choose it, and both effects resolve: 8000 + 100 + 100 = 8200.
  board.Activate(trap).Offering({warrior}).Choose({warrior}).Resolve();
  Card monster = Targeter(board, opponent);
  board.Activate(monster).Choose({caster}).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8200);
}

// It destroys its player's Magician Pendulum card and an opponent's card; with fewer than two
// destroyed, it may send any card on the field to the Graveyard.
TEST(Magician, TheBarrierDestroysAPairAndMaySendOneMore) {
  Board board;
  Card barrier = board.Place(me, LOCATION_SZONE, kBarrier, {.position = POS_FACEUP, .sequence = 2});
  Card scale = board.Place(me, LOCATION_PZONE, kMagicianPendulum);
  // A Pendulum card outside the Magician set, which the first choice must leave out.
  board.Place(me, LOCATION_PZONE, kPendulum);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // Two cards are destroyed, so the extra step does not come up and the script has no answer for
  // it.
  board.Activate(barrier).Offering({scale}).Choose({scale}).Choose({theirs}).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_EXTRA) && theirs.IsLocation(LOCATION_GRAVE));
  // A complete new pair is in place, so the refusal comes from the effect having been used this
  // turn.
  board.Place(me, LOCATION_MZONE, kMagicianPendulum);
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(barrier));

  Board empty;  // nothing of the opponent's to destroy
  Card lone = empty.Place(me, LOCATION_SZONE, kBarrier, {.position = POS_FACEUP, .sequence = 2});
  empty.Place(me, LOCATION_PZONE, kMagicianPendulum);
  EXPECT_FALSE(empty.CanActivate(lone));

  Board partly;
  Card second = partly.Place(me, LOCATION_SZONE, kBarrier, {.position = POS_FACEUP, .sequence = 2});
  Card mine = partly.Place(me, LOCATION_MZONE, kMagicianPendulum);
  Card target = partly.Place(opponent, LOCATION_MZONE);
  Card other = partly.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  // The opponent's target escapes to the hand before the resolution, so one card is destroyed, not
  // two. That opens the optional step, and the Spell, which was never targeted, is sent to the
  // Graveyard.
  partly.Activate(second)
      .Choose({mine})
      .Choose({target})
      .Meanwhile([&] { Duel::SendtoHand(target, REASON_EFFECT); })
      .Yes()
      .Choose({other})
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
}

// Once it has left the field, it destroys nothing.
TEST(Magician, TheBarrierDoesNothingOnceGone) {
  Board board;
  Card barrier = board.Place(me, LOCATION_SZONE, kBarrier, {.position = POS_FACEUP, .sequence = 2});
  Card mine = board.Place(me, LOCATION_MZONE, kMagicianPendulum);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // Both targets are still on the field when the effect resolves. They survive because the barrier
  // itself is gone.
  board.Activate(barrier)
      .Choose({mine})
      .Choose({theirs})
      .Meanwhile([&] { Duel::SendtoHand(barrier, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE) && theirs.IsLocation(LOCATION_MZONE));
}

// ---- The Trap eater

TEST(Magician, TheTrapEaterNegatesTheFirstOpponentsTrapEffectOfTheTurn) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_SZONE, kTrapEater, kFaceup);
  board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER});
  Card first = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  Card second = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  // No answer is scripted for my side: the negation applies by itself and cannot be saved for a
  // later Trap. The first effect adds nothing, and the second one in the same turn adds its 500.
  board.Activate(first).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  board.Activate(second).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
}

TEST(Magician, TheTrapEaterNeedsAFaceupSpellcaster) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_SZONE, kTrapEater, kFaceup);
  board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER}, {.position = POS_FACEDOWN_DEFENSE});
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  board.Activate(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
}

// ---- The searcher of the Dark Magician

TEST(Magician, TheSearcherSummonsItselfAndSearchesEachTime) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  // Refused while the searcher is alone in the hand, as its summon needs another card to discard.
  EXPECT_FALSE(board.CanSpecialSummon(searcher));
  Card fodder = board.Place(me, LOCATION_HAND);
  Card first = board.Place(me, LOCATION_DECK, CARD_DARK_MAGICIAN);
  Card again = board.Place(me, LOCATION_DECK, CARD_DARK_MAGICIAN);
  board.SpecialSummon(searcher).Choose({fodder}).Trigger(searcher).Choose({first}).Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND));
  // Puts the same card back into the hand so it can be summoned a second time in the turn, now as
  // a Normal Summon. The trigger answers again, so the search has no limit for the turn.
  Duel::SendtoHand(searcher, REASON_EFFECT);
  board.Summon(searcher).Trigger(searcher).Resolve();
  EXPECT_TRUE(again.IsLocation(LOCATION_HAND));
}

TEST(Magician, TheSearcherBoostsABattlingDarkSpellcasterFromTheHand) {
  Board board({.turn_player = opponent});
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card caster = board.Place(me, LOCATION_MZONE, kDarkCaster);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The battle would be lost at 1500 against 3000. Sent from the hand as the cost, the searcher
  // makes it 3500, so the attacker falls; afterwards the ATK is back at 1500.
  board.Attack(attacker, caster).By(me).Respond(searcher).Resolve();
  EXPECT_TRUE(searcher.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(caster.GetAttack(), 1500);
  // In Defense Position, its DEF rises by exactly 2000.
  Board defense({.turn_player = opponent});
  Card boost = defense.Place(me, LOCATION_HAND, kSearcher);
  Card wall = defense.Place(
      me, LOCATION_MZONE,
      {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_DARK, .race = RACE_SPELLCASTER, .defense = 1000},
      {.position = POS_FACEUP_DEFENSE});
  Card striker = defense.Place(opponent, LOCATION_MZONE, {.attack = 2900});
  // The attack of 2900 meets 1000 + 2000 = 3000 DEF, so the attacking player takes 100. A gain
  // other than 2000 would change that amount, which makes this an exact check of the boost.
  defense.Attack(striker, wall).By(me).Respond(boost).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7900);
  EXPECT_EQ(wall.GetDefense(), 1000);
}

// Two copies in one chain give 4000 to one battle; a Spellcaster of the opponent's that I attack
// with is mine to boost; one banished and returned while the boost waits is a new card and gains
// nothing, the cost paid all the same.
TEST(Magician, TheSearcherBoostsOnlyItsPlayersSpellcasterStillInTheBattle) {
  enum Kind { kTwoCopies, kBorrowed, kReturned };
  for (Kind kind : {kTwoCopies, kBorrowed, kReturned}) {
    SCOPED_TRACE(kind);
    Board board;
    Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
    Card copy = board.Place(me, LOCATION_HAND, kSearcher);
    Card caster = board.Place(kind == kBorrowed ? opponent : me, LOCATION_MZONE, kDarkCaster);
    // The monster belongs to the opponent but is under my control for the attack; the boost goes
    // by the controller.
    if (kind == kBorrowed) Duel::GetControl(caster, me);
    Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
    Play play = board.Attack(caster, defender);
    (void)play.Respond(searcher);
    if (kind == kTwoCopies) (void)play.By(me).Respond(copy);
    if (kind == kReturned) {
      (void)play.Meanwhile([&] {
        // Leaves the field for a moment and comes back, after the cost of the boost is paid and
        // before it resolves. The returned monster is no longer the one in the battle, so the
        // battle deals no damage.
        Duel::Remove(caster, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
        Duel::ReturnToField(caster);
      });
    }
    play.Resolve();
    EXPECT_TRUE(searcher.IsLocation(LOCATION_GRAVE));
    int gain = kind == kTwoCopies ? 4000 : kind == kBorrowed ? 2000 : 0;
    int margin = kind == kReturned ? 0 : 1500 + gain - 5000;
    // A negative margin is my loss and a positive one the opponent's, so one number serves both
    // checks.
    EXPECT_EQ(Duel::GetLP(me), 8000 + std::min(margin, 0));
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - std::max(margin, 0));
    EXPECT_EQ(caster.GetAttack(), 1500);
  }
}

TEST(Magician, TheSearcherNeverBoostsItselfOrOthers) {
  Board board;
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  Card warrior = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  // The searcher attacks from the field here and is not offered for its own battle. The second
  // attacker has the attribute but was not given the race.
  board.Attack(searcher, defender).NeverOffering(searcher).Resolve();
  board.Attack(warrior, other).NeverOffering(searcher).Resolve();
}

// ---- The Normal Spell burner

TEST(Magician, TheBurnerIsSummonedOnlyByTributingTheDarkMagician) {
  Board board;
  Card burner = board.Place(me, LOCATION_HAND, kBurner);
  // A DARK Spellcaster that is not the Dark Magician. The summon stays refused until the named
  // card is on the field, so kind alone does not satisfy the tribute.
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK, .race = RACE_SPELLCASTER});
  EXPECT_FALSE(board.CanSpecialSummon(burner));
  Card dark = board.Place(me, LOCATION_MZONE, CARD_DARK_MAGICIAN);
  board.SpecialSummon(burner).Choose({dark}).Resolve();
  EXPECT_TRUE(burner.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(dark.IsLocation(LOCATION_GRAVE));
  Card grave = board.Place(me, LOCATION_GRAVE, kBurner);
  // Even with the revive limit set aside the summon is refused, so the bar is a condition of the
  // card itself and holds in the Graveyard too.
  EXPECT_FALSE(grave.IsCanBeSpecialSummoned(Effect(), me, {.ignore_revive_limit = true}));
}

// Only the activations of Normal Spell Cards, either player's, made while it stands.
TEST(Magician, TheBurnerBurnsForNormalSpellCards) {
  Board board;
  board.Place(me, LOCATION_MZONE, kBurner);
  Card normal = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // An activation with an empty operation: the card does nothing itself, so any change in Life
  // Points comes from the burner.
  Activation(normal).SetOperation({}).Register();
  board.Activate(normal).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  Card quick = board.PlaceQuick(opponent, TYPE_SPELL);
  // The quick effect's card is no Normal Spell, so the total stays at 7000.
  board.Activate(quick).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  Card theirs = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(theirs).SetOperation({}).Register();
  // The opponent needs its own turn to activate a Normal Spell from the hand. Its activation costs
  // it another 1000, so the burn hits the burner's opponent no matter who cast the Spell.
  board.EndTurn().Resolve();
  board.Activate(theirs).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 6000);
}

TEST(Magician, TheBurnerIgnoresASpellActivatedBeforeItArrived) {
  Board board;
  Card burner = board.Place(me, LOCATION_HAND, kBurner);
  Card normal = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(normal).SetOperation({}).Register();
  board.Activate(normal)
      .Meanwhile([&] {
        // The burner arrives between the activation and the resolution of the Spell. Its own
        // summoning condition has to be set aside for that, as no tribute is made here.
        Duel::SpecialSummon(burner, me, {.ignore_conditions = true, .ignore_revive_limit = true});
      })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// ---- The imitator

TEST(Magician, TheImitatorTakesTheGirlsNameOncePerTurn) {
  Board board;
  Card imitator = board.Place(me, LOCATION_HAND, kImitator);
  Card fodder = board.Place(me, LOCATION_HAND);
  Card sarcophagus = board.Place(me, LOCATION_DECK, CARD_SHINING_SARCOPHAGUS);
  // A second copy stays in the Deck, so that the later silence of the second imitator cannot come
  // from having nothing to search.
  board.Place(me, LOCATION_DECK, CARD_SHINING_SARCOPHAGUS);
  board.SpecialSummon(imitator).Choose({fodder}).Trigger(imitator).Choose({sarcophagus}).Resolve();
  EXPECT_TRUE(imitator.IsCode(CARD_DARK_MAGICIAN_GIRL));
  EXPECT_TRUE(sarcophagus.IsLocation(LOCATION_HAND));
  Card second = board.Place(me, LOCATION_HAND, kImitator);
  // Gives the second copy a card to discard, leaving the once-per-turn limit as the reason for the
  // refusal. It can still be Normal Summoned, but then it neither searches nor changes its name.
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanSpecialSummon(second));
  board.Summon(second).NeverOffering(second).Resolve();
  EXPECT_TRUE(second.IsCode(kImitator));
}

TEST(Magician, TheImitatorCountsMonstersThatListTheSarcophagus) {
  Board board;
  Card imitator = board.Place(me, LOCATION_MZONE, kImitator);
  board.Place(me, LOCATION_GRAVE, kImitator);
  board.Place(opponent, LOCATION_GRAVE, kImitator);
  board.Place(opponent, LOCATION_GRAVE, kSearcher);
  // The sum keeps the imitator's 2000 ATK apart from the 600 gained for monsters in the
  // Graveyards.
  EXPECT_EQ(imitator.GetAttack(), 2000 + 600);
}

// The negator's search and the card it may take from the Extra Deck are chosen at resolution and
// declared for no player: here they are the opponent's.
TEST(Magician, TheNegatorsCardsAreDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card negator = board.Place(opponent, LOCATION_HAND, kNegator);
    board.Place(opponent, LOCATION_HAND, kOddEyes);
    board.Place(opponent, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_PENDULUM, .attack = 2500});
    board.Activate(negator, 0)
        .Trigger(negator)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card negator = board.Place(opponent, LOCATION_MZONE, kNegator);
  Card scale = board.Place(opponent, LOCATION_PZONE, kPendulum);
  board.Place(opponent, LOCATION_EXTRA, kPendulum, kFaceup);
  board.Activate(negator)
      .Choose({scale})
      .Inspect([] {
        // Taking back the Extra Deck card is optional, so it is looked up among the possible
        // operations. The value is asserted before it is read, because the lookup returns an empty
        // optional when nothing was declared.
        std::optional<OperationInfo> info = Duel::GetPossibleOperationInfo(1, CATEGORY_TOHAND);
        ASSERT_TRUE(info.has_value());
        // Compares count, player and place together, so one failure shows all three. The script
        // then declines the step, as the declaration is made on activation whatever the later
        // answer is.
        EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
                  std::tuple(1, PLAYER_0, LOCATION_EXTRA));
      })
      .No()
      .Resolve();
}

// What the recycler, the searcher and the imitator take is chosen at resolution and declared for no
// player: here they are the opponent's.
TEST(Magician, TheRecyclersSearchersAndImitatorsCardsAreDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card recycler = board.Place(opponent, LOCATION_PZONE, kRecycler, {.sequence = 0});
    board.Place(opponent, LOCATION_PZONE, kMagicianPendulum, {.sequence = 1});
    board.Place(opponent, LOCATION_EXTRA, kMagicianPendulum, kFaceup);
    board.Activate(recycler)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_EXTRA); })
        .ChooseAny()
        .Resolve();
  }
  for (Passcode code : {kSearcher, kImitator}) {
    Board board({.turn_player = opponent});
    Card card = board.Place(opponent, LOCATION_HAND, code);
    Card fodder = board.Place(opponent, LOCATION_HAND);
    // Both named cards are in the Deck, so one setup serves both codes and each effect finds its
    // own card.
    board.Place(opponent, LOCATION_DECK, CARD_DARK_MAGICIAN);
    board.Place(opponent, LOCATION_DECK, CARD_SHINING_SARCOPHAGUS);
    board.SpecialSummon(card)
        .Choose({fodder})
        .Trigger(card)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
}

}  // namespace
